/*
 * Plays the tutorial by turns: run frames until the guide awaits a target, then tap until it no
 * longer does. The state is all in the shared GuideMgr, which is read afresh after each tap. A
 * wait that runs out, or a prompt that outlasts its taps, ends in an error naming the guide and
 * step.
 */
#include "drive/tutorial.h"

#include "drive/game_commands.h"
#include "engine/ui/canvas.h"
#include "framework/panels/ui_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "screens/main/tutorial/guide_panel.h"

namespace drive {

using screens::GuideMgr;

namespace {

/// The longest wait is for the first couple to find a table.
constexpr double kMostSecondsBetweenPrompts = 180;
constexpr double kGlanceSeconds = 0.4;
/// One shows the whole line and the next goes on.
constexpr int kMostTaps = 2;

[[noreturn]] void FailStuck() {
    Fail("the tutorial is stuck in guide {}, step {}", GuideMgr::Instance().CurGuideId(),
         GuideMgr::Instance().StepCounter());
}

}  // namespace

bool WaitForPrompt(Driver& driver) {
    const GuideMgr& guide = GuideMgr::Instance();
    const auto isReady = [&] { return guide.AwaitedTarget() || (guide.IsEndGuide() && !guide.isGuideIng); };
    if (!driver.WaitUntil(isReady, kMostSecondsBetweenPrompts)) FailStuck();
    return static_cast<bool>(guide.AwaitedTarget());
}

void AnswerPrompt(Driver& driver) {
    // The target is checked before the limit, so a prompt cleared by the second tap passes.
    for (int taps = 0; GuideMgr::Instance().AwaitedTarget(); ++taps) {
        if (taps == kMostTaps) FailStuck();
        driver.Wait(kGlanceSeconds);
        driver.TapAt(LocalToScreen(UIMgr::GetUI<screens::GuidePanel>()->maskImg));
    }
}

void PlayTutorial(Driver& driver, int mostPrompts) {
    constexpr double kBarsReturnSeconds = 1;
    WaitForChapter(driver);
    if (mostPrompts <= 0 || !WaitForPrompt(driver)) return;
    do {
        AnswerPrompt(driver);
    } while (--mostPrompts > 0 && WaitForPrompt(driver));
    if (mostPrompts == 0) return;
    driver.Wait(kBarsReturnSeconds);
}

}  // namespace drive
