// The component on the persistent manager node, and the clock that cool-downs and boosts are stamped with.
#pragma once

#include "engine/core/date_time.h"
#include "framework/assets/ab_res_file_path.h"
#include "framework/base/singleton.h"

namespace framework {

class GameMgr : public Singleton<GameMgr> {
public:
    /// Seconds since 1970 on the local clock, to the nearest second.
    static std::int64_t CurrentDateTime();
    static std::int64_t TotalSeconds(DateTime date);

    AssetLoadMode LoadMode = AssetLoadMode::EditorMode;
};

}  // namespace framework
