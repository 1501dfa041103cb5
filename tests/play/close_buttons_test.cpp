// A close button that does nothing strands the player, so every panel that shows one must close with it.
#include <regex>
#include <set>

#include "drive/commands.h"
#include "engine/ui/inspect.h"
#include "framework/panels/panel_table.h"
#include "framework/panels/ui_mgr.h"
#include "support/restaurant_test.h"

namespace drive {
namespace {

class CloseButtons : public RestaurantTest {};

TEST_F(CloseButtons, EachClosesItsPanel) {
    // The main screen itself, and what only the game shows or takes down.
    const std::set<std::string_view> byTheGame = {"LoadingPanel", "MaskPanel",         "TipPanel",      "UILoading",
                                                  "BubblePanel",  "MainPanel",         "TopUIPanel",    "OfflineAnim",
                                                  "GuidePanel",   "ScreenHandlePanel", "ComDialogPanel"};
    const std::regex closer(R"(/[^/]*(close|back)(_|btn|button|$)[^/]*$)", std::regex::icase);
    int closed = 0;
    for (const framework::PanelTraits& panel : framework::PanelTable()) {
        const std::string name(panel.name);
        if (byTheGame.contains(panel.name) || !RunCommand(Player(), "show " + name).ok) continue;
        Wait(1);
        std::string button;
        for (const ShownNode& shown : VisibleInterfaceNodes()) {
            const std::string path = shown.node->Path();
            if (path.find("/" + name + "/") != std::string::npos && std::regex_search(path, closer)) button = path;
        }
        if (button.empty()) {
            Do("hide " + name);
        } else {
            Tap(button);
            EXPECT_TRUE(Player().WaitUntil([&] { return !framework::UIMgr::IsShowing(name); }, 3)) << button;
            ++closed;
        }
        Wait(1);
    }
    EXPECT_GE(closed, 35) << "most panels have a close button";
}

}  // namespace
}  // namespace drive
