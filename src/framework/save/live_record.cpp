#include "engine/core/service.h"
#include "framework/save/player_data_mgr.h"

namespace framework {

namespace {
/// Ends the record's life along with the other single instances.
struct RecordLifetime {
    ~RecordLifetime() { PlayerDataMgr::g_playerData.reset(); }
};
}  // namespace

void PlayerDataMgr::SetRecord(std::shared_ptr<PlayerData> record) {
    Service<RecordLifetime>();
    g_playerData = std::move(record);
}

}  // namespace framework
