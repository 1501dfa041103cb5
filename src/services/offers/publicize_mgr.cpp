#include "services/offers/publicize_mgr.h"

#include "config/tables/offers.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/progress.h"
#include "framework/startup/game_mgr.h"

namespace services {

bool PublicizeMgr::IsRunning() {
    const PublicizeSerData& campaign = PlayerDataMgr::Record().GetPublicizeSerData();
    return campaign.id != -1 && GameMgr::CurrentDateTime() < campaign.endTime;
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
