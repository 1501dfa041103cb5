#include "screens/main/ranking/robot_data_mgr.h"

#include "framework/save/player_data_mgr.h"
#include "framework/save/records/profile.h"

namespace screens {

void RobotDataMgr::IncreasePlayerRoseCount(int num) {
    PlayerDataMgr::Record().playerInfo->roseCount += num;
}

}  // namespace screens
