#include "services/offers/publicize_mgr.h"

#include "config/tables/offers.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/progress.h"
#include "framework/startup/game_mgr.h"

namespace services {

bool PublicizeMgr::IsRunning() {
    PublicizeSerData& campaign = PlayerDataMgr::Record().GetPublicizeSerData();
    if (campaign.id == -1) return false;
    const std::int64_t now = GameMgr::CurrentDateTime();
    // Bought under a clock that was later set back, it would otherwise run on for as long as the clock was ahead.
    if (const auto row = config::Publicity_DataBase::GetPropertyByIndex(campaign.id - 1)) {
        campaign.endTime = std::min(campaign.endTime, now + row->Time);
    }
    return now < campaign.endTime;
}

float PublicizeMgr::GetAddFlowRatio() {
    if (!IsRunning()) return 0;
    const int id = PlayerDataMgr::Record().GetPublicizeSerData().id;
    if (id != lastId) {
        const auto row = config::Publicity_DataBase::GetPropertyByIndex(id - 1);
        if (!row) return 0;
        lastId = id;
        addFlowRatio = static_cast<float>(row->AddFlowRatio) / 100;
    }
    return addFlowRatio;
}

}  // namespace services
