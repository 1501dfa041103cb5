/*
 * Turns the time since the pause began into minutes away, passes them to the offline panel, and
 * then closes itself.
 */
#include "screens/main/widgets/game_pause_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "framework/numbers/time_help.h"
#include "framework/save/save_mgr.h"

namespace screens {

void GamePausePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(close);
}

void GamePausePanel::OnInit() {
    close->onClick.Add(this, &GamePausePanel::ShowOffline);
}

void GamePausePanel::ShowOffline() {
    // Taking the data out means a second press before the panel closes counts no time again.
    if (const auto data = std::exchange(mPanelData, nullptr)) {
        // The absolute value keeps the span positive if the clock was set back; 600 seconds either
        // way gives 10 minutes.
        const double seconds = std::abs(TimeHelp::GetNowTime().SecondsSince(data->pauseTime));
        SaveMgr::Instance().ShowOfflinePanel(Saturate<int>(seconds / 60));
    }
    Run(HideAtEndOfFrame());
}

Routine GamePausePanel::HideAtEndOfFrame() {
    co_await EndOfFrame();
    Close();
}

}  // namespace screens
