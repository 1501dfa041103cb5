/*
 * Returns a reference into the player's record, so assigning to it changes the record itself.
 */
#include "devtools/m_debug_mgr.h"

#include "framework/save/player_data.h"
#include "framework/save/player_data_mgr.h"

namespace devtools {

bool& MDebugMgr::OffIncomeTag() {
    return PlayerDataMgr::Record().offIncomeTag;
}

}  // namespace devtools
