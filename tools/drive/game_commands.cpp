/*
 * Changes chapters and opens or closes panels, doing the work inside a frame as a tap would.
 * EnterChapter and ShowPanel first let any loading finish through WaitForChapter. EnterChapter
 * then calls it again, with the work that starts the new loading.
 */
#include "drive/game_commands.h"

#include "drive/head_start.h"
#include "drive/typical_payloads.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/startup/game_mgr.h"
#include "framework/startup/scene_change_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace drive {

using namespace framework;

void WaitForChapter(Driver& driver, std::function<void()> first) {
    constexpr int kMostFrames = 60 * 60;
    if (!GameMgr::Existing()) Fail("this scene has no game in it");
    // The first frame is the one that begins the entry at start-up.
    int frames = 0;
    do {
        // Gives up after 3600 frames, a minute of game time, instead of looping forever.
        if (++frames > kMostFrames) Fail("the chapter never finished loading");
        // The exchange leaves an empty function behind, so the work runs in the first frame only.
        // That frame comes before isLoading is read, because the work may be what sets it.
        driver.Frame(std::exchange(first, {}));
    } while (SceneChangeMgr::Instance().isLoading);
    driver.Frames(1);
}

void EnterChapter(Driver& driver, int chapter) {
    if (chapter < SceneChangeMgr::minChapterNum || chapter > SceneChangeMgr::maxChapterNum) {
        Fail("there is no chapter {}", chapter);
    }
    WaitForChapter(driver);
    // No player can travel in the middle of the tutorial.
    if (screens::GuideMgr::Instance().isGuideIng) SkipTutorial();
    // As the map's button does it, in a frame.
    WaitForChapter(driver, [&] { SceneChangeMgr::Instance().EnterLoadIng(chapter); });
}

void ShowPanel(Driver& driver, const std::string& name) {
    if (std::ranges::count(PanelTable(), name, &PanelTraits::name) == 0) Fail("there is no panel {}", name);
    WaitForChapter(driver);
    driver.Frame([&] {
        UIMgr::ShowPanel(name, TypicalPayload(name));
        if (!UIMgr::IsShowing(name)) Fail("{} didn't open", name);
    });
}

void HidePanel(Driver& driver, const std::string& name) {
    // Existence is tested first, so a scene without a panel manager gets this error too.
    if (!UIPanelManager::Existing() || !UIMgr::IsShowing(name)) Fail("{} isn't showing", name);
    driver.Frame([&] { UIMgr::HideUI(name); });
}

}  // namespace drive
