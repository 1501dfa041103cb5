/*
 * Counts the offers taken in the player's record and puts the speed-up's factors back to 1.
 */
#include "services/offers/ad_spot_mgr.h"

#include "framework/save/player_data_mgr.h"
#include "screens/main/ranking/robot_data_mgr.h"

namespace services {

void AdSpotMgr::Init() {
    selectCsId = selectEventId = -1;
    ResetSBufferTimer();
}

void AdSpotMgr::AddWatchAd(int id) {
    // The count is raised first, so the robot data gets the new total along with the id.
    const int watched = ++PlayerDataMgr::Record().watchAdNums[id];
    screens::RobotDataMgr::Instance().GetIconByType(screens::RobotDataMgr::kForOffers, {id, watched});
}

int AdSpotMgr::GetWatchAdNum(int id) const {
    return PlayerDataMgr::Record().watchAdNums.Get(id);
}

void AdSpotMgr::ResetSpeedUpRatio() {
    speedUpRatio = 1;
    cusMoveAddSpeed = 1;
}

}  // namespace services
