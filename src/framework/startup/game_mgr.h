// The component on the persistent manager node: it sets the game up, and has the clock that cool-downs are stamped
// with.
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
    /// Makes the developer's overlay from its asset, last among the persistent roots.
    static void LoadDebugPanel();

    AssetLoadMode LoadMode = AssetLoadMode::EditorMode;
    /// Off in a tool's scene, which wants the managers and the saved chapter's data but no restaurant.
    bool entersChapter = true;
    /// Why the set-up stopped, if it did. The game must not go on then.
    std::string startUpError;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void Init();
    void InitEnvironment();
    void InitGame();
    void InitData();
};

}  // namespace framework
