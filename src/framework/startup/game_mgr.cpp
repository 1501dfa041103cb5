#include "framework/startup/game_mgr.h"

#include "framework/numbers/time_help.h"

namespace framework {

std::int64_t GameMgr::CurrentDateTime() {
    return TotalSeconds(TimeHelp::GetNowTime());
}

std::int64_t GameMgr::TotalSeconds(DateTime date) {
    return RoundHalfEven<std::int64_t>(date.SecondsSince(DateTime::Epoch()));
}

}  // namespace framework
