#include "services/offers/ad_spot_mgr.h"

#include "framework/save/player_data_mgr.h"

namespace services {

void AdSpotMgr::Init() {
    selectCsId = selectEventId = -1;
    ResetSBufferTimer();
}

void AdSpotMgr::AddWatchAd(int id) {
    ++PlayerDataMgr::Record().watchAdNums[id];
}

int AdSpotMgr::GetWatchAdNum(int id) const {
    return PlayerDataMgr::Record().watchAdNums.Get(id);
}

void AdSpotMgr::ResetSpeedUpRatio() {
    speedUpRatio = 1;
    cusMoveAddSpeed = 1;
}

}  // namespace services
