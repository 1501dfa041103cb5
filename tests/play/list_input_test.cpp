#include "devtools/m_debug_mgr.h"
#include "engine/camera/touch_camera.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/groups.h"
#include "engine/ui/inspect.h"
#include "engine/ui/pointer.h"
#include "framework/panels/panel_table.h"
#include "framework/panels/ui_mgr.h"
#include "support/play_test.h"

namespace drive {
namespace {

using namespace framework;

constexpr int kFinger = 7;

const std::set<std::string, std::less<>> kResting = {"MainPanel",         "BubblePanel", "TopUIPanel",
                                                     "ScreenHandlePanel", "OfflineAnim", "LoadingPanel"};

/// Lists that are longer than their view in a restaurant with everything bought.
const std::string_view kLongLists[] = {"ChairPanel/window/sheet/grid/infinity",
                                       "DataMgrPanel/window/sheet/buildPage/stallSVIF",
                                       "DataMgrPanel/window/sheet/staffPage/scrollViewInfinity",
                                       "OpinionCollection/window/sheet/figures/stallSVIF",
                                       "CusMapPanel/window/body/cusPage/cusScroll",
                                       "RankingListPanel/window/body/infinity",
                                       "PlayerInfoPanel/window//infinity"};

/// The paths of the tabs of a panel that aren't on.
std::vector<std::string> OtherTabs(std::string_view panel) {
    std::vector<std::string> tabs;
    for (const ShownNode& shown : VisibleInterfaceNodes()) {
        const Handle<Toggle> toggle = shown.node->Get<Toggle>();
        const std::string path = shown.node->Path();
        if (toggle && toggle->Group() && !toggle->IsOn() && path.find(fmt::format("/{}/", panel)) != std::string::npos)
            tabs.push_back(path);
    }
    return tabs;
}

class ListInput : public PlayTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void Frames(int count) { Wait(count / 60.0); }

    static float Zoom() { return Camera::Main()->node->Get<TouchCamera>()->Zoom(); }

    /// A page of a panel may frame what it shows, and the wheel is judged by the zoom alone.
    void SettleCamera() {
        for (int frame = 0; frame < 300; ++frame) {
            const float zoom = Zoom();
            Frames(1);
            if (Zoom() == zoom) return;
        }
    }

    void CloseWhatPoppedUp(std::string_view keep) { HideAllBut(kResting, keep); }

    /// Near the top corner of the panel's window, or of its sheet, which a list rarely reaches.
    std::string WheelOverWindow(std::string_view panel) {
        std::string path = fmt::format("{}/window/sheet", panel);
        if (!IsShowing(path)) path = fmt::format("{}/window", panel);
        if (!IsShowing(path)) return {};
        const Handle<Node> window = Find(path);
        const Rect seen = ScreenRectOf(window);
        const Vec2 corner(Lerp(seen.min.x, seen.max.x, 0.1f), Lerp(seen.max.y, seen.min.y, 0.1f));
        if (!HitTestInterface(corner)) return "the window lets the wheel through";
        SettleCamera();
        const float zoom = Zoom();
        Input::PostWheel(1, corner);
        Wait(0.5);
        return Zoom() == zoom ? std::string() : fmt::format("the wheel zoomed the world to {}", Zoom());
    }

    /// What is wrong with how the list answers the wheel and a flick, if anything.
    std::vector<std::string> TryList(ScrollArea& list, const Rect& seen, std::string_view panel) {
        std::vector<std::string> faults;
        // Its rows may be controls of their own, which a touch on the list may land on.
        const Vec2 middle = seen.Center();
        const Handle<Node> hit = HitTestInterface(middle);
        if (!hit || !hit->IsWithin(list.node)) return {"is covered"};

        list.ScrollTo(list.MaxOffset() / 2);
        SettleCamera();
        const float zoom = Zoom(), before = list.Offset();
        Input::PostWheel(-1, middle);
        Wait(0.5);
        if (list.Offset() <= before) faults.push_back(fmt::format("the wheel left it at {}", list.Offset()));
        if (Zoom() != zoom) faults.push_back(fmt::format("the wheel zoomed the world to {}", Zoom()));

        // Half the list's length, all within one frame, as a quick flick in a window can be.
        list.ScrollToTop();
        Frames(2);
        // A new couple's card may have opened over the list meanwhile, as its diners left.
        const auto reached = [&] {
            const Handle<Node> on = HitTestInterface(middle);
            return on && on->IsWithin(list.node);
        };
        if (!reached()) {
            CloseWhatPoppedUp(panel);
            Player().WaitUntil(reached, 1);
        }
        const int axis = list.horizontal ? 0 : 1;
        const float length = seen.Size()[axis] / 2;
        Vec2 from = middle, to = middle;
        from[axis] -= length / 2 * (list.horizontal ? -1.f : 1.f);
        to[axis] += length / 2 * (list.horizontal ? -1.f : 1.f);
        Input::PostTouchDown(kFinger, from);
        Frames(1);
        Input::PostTouchMove(kFinger, to);
        Input::PostTouchUp(kFinger, to);
        Frames(1);
        const float lifted = list.Offset();
        Wait(1);
        if (lifted < 1) faults.push_back("a quick flick didn't move it");
        if (list.Offset() < std::min(lifted + length, list.MaxOffset()) - 1)
            faults.push_back(fmt::format("a quick flick glided only to {}", list.Offset()));
        list.ScrollToTop();
        return faults;
    }
};

// Each list of the game's panels scrolls with the wheel over it, without zooming the world behind, and a flick too
// quick for the frames between press and release still scrolls it and glides on.
TEST_P(ListInput, EveryPanelListAnswersTheWheelAndAQuickFlick) {
    options.size = GetParam();
    Start();
    // Nobody taps here, and the idle pause would stop the clock that the panels open by.
    devtools::Switches().OffPauseTag = true;
    for (const char* command : {"skip-tutorial", "wait 2", "fill", "wait 2"}) Do(command);
    std::vector<std::string> faults;
    std::set<std::string, std::less<>> tried;
    for (const PanelTraits& traits : PanelTable()) {
        const std::string name(traits.name);
        if (kResting.contains(name)) continue;
        if (!TryShow(name).empty()) continue;
        Wait(1);
        CloseWhatPoppedUp(name);
        if (const std::string fault = WheelOverWindow(name); !fault.empty()) faults.push_back(name + ": " + fault);
        const auto tryLists = [&] {
            for (const ShownNode& shown : VisibleInterfaceNodes()) {
                const Handle<ScrollArea> list = shown.node->Get<ScrollArea>();
                if (!list || !list->IsLive() || list->MaxOffset() <= 0) continue;
                tried.insert(list->node->Path());
                // A card that waited for the player to pause may open now, over the list.
                CloseWhatPoppedUp(name);
                const auto reached = [&] {
                    const Handle<Node> hit = HitTestInterface(shown.visible.Center());
                    return hit && hit->IsWithin(list->node);
                };
                Player().WaitUntil(reached, 1);
                for (const std::string& fault : TryList(*list, shown.visible, name))
                    faults.push_back(list->node->Path() + ": " + fault);
            }
        };
        tryLists();
        for (const std::string& tab : OtherTabs(name)) {
            TapPastPopUps(tab, kResting, name);
            Wait(0.5);
            CloseWhatPoppedUp(name);
            tryLists();
        }
        if (UIMgr::IsShowing(name)) Do("hide " + name);
        Wait(0.3);
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
    for (const std::string_view list : kLongLists) {
        EXPECT_TRUE(std::ranges::any_of(tried, [&](const std::string& path) { return path.ends_with(list); })) << list;
    }
}

// The shapes of window that players tried: phones of two densities.
INSTANTIATE_TEST_SUITE_P(, ListInput, testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace drive
