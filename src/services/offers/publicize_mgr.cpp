#include "services/offers/publicize_mgr.h"

#include "config/tables/offers.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/progress.h"
#include "framework/startup/game_mgr.h"

namespace services {

float PublicizeMgr::GetAddFlowRatio() const {
    const PublicizeSerData& campaign = PlayerDataMgr::Record().GetPublicizeSerData();
    if (campaign.id == -1 || GameMgr::CurrentDateTime() >= campaign.endTime) return 0;
    return static_cast<float>(config::Publicity_DataBase::GetPropertyByIndex(campaign.id - 1)->AddFlowRatio) / 100;
}

}  // namespace services
