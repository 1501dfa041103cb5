#include <cctype>
#include <set>

#include "drive/head_start.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspect.h"
#include "framework/panels/panel_table.h"
#include "framework/panels/ui_mgr.h"
#include "support/restaurant_test.h"

namespace drive {
namespace {

using namespace framework;

bool NamedClose(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("close") != std::string::npos;
}

/// The first shown close button inside the panel, if it has one.
std::string CloseButtonOf(std::string_view panel) {
    const std::string inside = "/" + std::string(panel) + "/";
    for (const ShownNode& shown : VisibleInterfaceNodes()) {
        const std::string path = shown.node->Path();
        const auto at = path.find(inside);
        if (at == std::string::npos || !shown.node->Get<Button>() || !NamedClose(shown.node->name)) continue;
        return path.substr(at + 1);
    }
    return {};
}

/// The screens that hold or cover the game rather than sit over it, and the chapter change.
const std::set<std::string, std::less<>> kFrames = {
    "LoadingPanel", "UILoading",   "MaskPanel",         "MainPanel",      "TopUIPanel",        "BubblePanel",
    "GuidePanel",   "OfflineAnim", "ScreenHandlePanel", "GamePausePanel", "RoleDialoguePanel", "InitNamePanel"};

class CloseButtons : public RestaurantTest {
protected:
    CloseButtons() {
        SkipTutorial();
        Wait(2);
    }
};

// A dialog whose cross does nothing leaves the player stuck behind its dim.
TEST_F(CloseButtons, EveryPanelsCrossClosesIt) {
    int tried = 0;
    for (const PanelTraits& traits : PanelTable()) {
        const std::string name(traits.name);
        if (kFrames.contains(name)) continue;
        // Some panels can't be shown by themselves, like the loading screens.
        if (!TryShow(name).empty()) continue;
        Wait(1);
        if (!UIMgr::IsShowing(name)) continue;
        const std::string cross = CloseButtonOf(name);
        if (cross.empty()) {
            Do("hide " + name);
            Wait(0.5);
            continue;
        }
        ++tried;
        Tap(cross);
        Wait(1.5);
        EXPECT_FALSE(UIMgr::IsShowing(name)) << cross;
        if (UIMgr::IsShowing(name)) Do("hide " + name);
        Wait(0.5);
    }
    EXPECT_GT(tried, 30);
}

// A round button's disc fills 74 of its 80 units; a finger wants 64 of them.
TEST_F(CloseButtons, HelpPagingAndCountingDiscsAreAFingerWide) {
    constexpr float kDiscShare = 74.f / 80;
    struct Case {
        const char* panel;
        std::set<std::string, std::less<>> buttons;
        int showing;
    };
    const Case kPanels[] = {{"ReceptionPanel", {"tipBtn"}, 1},
                            {"CusMapInfoPanel", {"left_btn", "right_btn"}, 2},
                            // An end of the row of areas hides one arrow.
                            {"ChairPanel", {"left_btn", "right_btn"}, 1},
                            {"CookPanel", {"left_btn", "right_btn"}, 1},
                            {"MaGicPanel", {"minus_btn", "plus_btn"}, 2}};
    for (const auto& [panel, buttons, showing] : kPanels) {
        Do(std::string("show ") + panel);
        Wait(1);
        int seen = 0;
        for (const ShownNode& shown : VisibleInterfaceNodes()) {
            if (!buttons.contains(shown.node->name) || !shown.node->Get<Button>()) continue;
            ++seen;
            const Vec2 disc = ScreenRectOf(shown.node).Size() * kDiscShare;
            EXPECT_GE(std::min(disc.x, disc.y), 64) << shown.node->Path();
        }
        EXPECT_EQ(seen, showing) << panel;
        Do(std::string("hide ") + panel);
        Wait(0.5);
    }
}

}  // namespace
}  // namespace drive
