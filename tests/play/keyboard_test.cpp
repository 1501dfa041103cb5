// The keyboard a desktop player reaches for: Escape backs out of what is open, one panel at a time.
#include "drive/head_start.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "engine/platform/input.h"
#include "engine/text/input_field.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/dropdown.h"
#include "framework/panels/ui_panel_manager.h"
#include "support/facility_test.h"
#include "support/restaurant_test.h"

namespace drive {
namespace {

using namespace framework;

constexpr int kFinger = 3;

std::vector<std::string> Showing() {
    return UIPanelManager::Instance().ShowingNames();
}

class Escape : public RestaurantTest {
protected:
    Escape() {
        SkipTutorial();
        Wait(2);
    }

    void Press(std::string_view path) {
        Tap(path);
        Wait(1);
    }
    void PressEscape() {
        Do("key Escape");
        Wait(1);
    }
};

// Each opened by its button on the main screen, as a player opens it.
TEST_F(Escape, ClosesWhatWasOpenedAndNothingMore) {
    for (const auto& [button, panel] : {std::pair{"Setting_btn", "SettingPanel"},
                                        {"Data_btn", "OpinionCollection"},
                                        {"playerInfoBtn", "PlayerInfoPanel"}}) {
        Press(button);
        ASSERT_TRUE(UIMgr::IsShowing(panel)) << button;
        PressEscape();
        EXPECT_FALSE(UIMgr::IsShowing(panel));
        EXPECT_TRUE(UIPanelManager::Instance().IsInMainUI()) << panel;
    }
    // On the main screen it does nothing at all.
    const std::vector<std::string> before = Showing();
    PressEscape();
    EXPECT_EQ(Showing(), before);
}

// A player who changes their mind at once. Escape closes a panel that is still opening, not a button that moved
// under its tap, and one whose button shows only once it has opened closes then.
TEST_F(Escape, ClosesAPanelThatIsStillOpening) {
    for (const auto& [open, panel] : {std::pair{"tap Setting_btn", "SettingPanel"},
                                      {"tap playerInfoBtn", "PlayerInfoPanel"},
                                      {"show ExplainPanel", "ExplainPanel"},
                                      {"show NewHandBookPanel", "NewHandBookPanel"}}) {
        Do(open);
        ASSERT_TRUE(UIMgr::IsShowing(panel)) << open;
        Do("key Escape");
        Wait(1.5);
        EXPECT_TRUE(UIPanelManager::Instance().IsInMainUI()) << panel << " left " << testing::PrintToString(Showing());
        // Whatever was left, so that the next row starts from the main screen.
        UIPanelManager::Instance().HideUIByUILevel(UILevel::Dialog);
        UIPanelManager::Instance().HideUIByUILevel(UILevel::View);
        Wait(1);
    }
}

// A press that waits for the card's late button is dropped once the player moves on, so that it never closes what is
// in front later: a panel opened over the card, or a touch on the card.
TEST_F(Escape, AWaitingPressIsDroppedOnceThePlayerMovesOn) {
    const auto settingsOver = [this] {
        Do("show SettingPanel");
        Wait(0.5);
        UIMgr::HideUI("SettingPanel");
    };
    const auto touchOnTheCard = [this] {
        const Vec2 title = ScreenRectOf(Find("NewHandBookPanel/window/love_obj/top2_text")).Center();
        Input::PostTouchDown(kFinger, title);
        Wait(0.5);
        Input::PostTouchUp(kFinger, title);
    };
    for (const auto& [moveOn, how] : {std::pair{std::function<void()>(settingsOver), "settings over it"},
                                      {std::function<void()>(touchOnTheCard), "a touch on it"}}) {
        Do("show NewHandBookPanel");
        Do("key Escape");
        ASSERT_FALSE(Find("NewHandBookPanel")->Get<UIBase>()->ClosingButton()) << "its button came early";
        moveOn();
        Wait(2);
        EXPECT_TRUE(UIMgr::IsShowing("NewHandBookPanel")) << how;
        UIMgr::HideUI("NewHandBookPanel");
        Wait(1);
    }
}

// A dialog over a dialog goes first, and a text field being typed into keeps both Escape and its text.
TEST_F(Escape, GoesBackOneStepAndLeavesATypedNameAlone) {
    Press("playerInfoBtn");
    Press("rename_btn");
    const auto field = Find("PlayerRenamePanel/window//field")->Get<InputField>();
    field->SetText("");
    Press("PlayerRenamePanel/window//field");
    ASSERT_TRUE(field->IsEditing());
    Do("type Mabel");
    PressEscape();
    EXPECT_FALSE(field->IsEditing());
    EXPECT_EQ(field->GetText(), "Mabel");
    EXPECT_TRUE(UIMgr::IsShowing("PlayerRenamePanel"));

    PressEscape();
    EXPECT_FALSE(UIMgr::IsShowing("PlayerRenamePanel"));
    EXPECT_TRUE(UIMgr::IsShowing("PlayerInfoPanel"));
    PressEscape();
    EXPECT_FALSE(UIMgr::IsShowing("PlayerInfoPanel"));
}

// A sheet shown inside a panel, over the panel's own button, goes back before the panel does.
TEST_F(Escape, ClosesASheetInsideAPanelBeforeThePanel) {
    for (const auto& [panel, button] :
         {std::pair{"StallPanel", "stall_obj///detailBtn"}, {"RepastPanel", "Repast_Obj//tipBtn"}}) {
        Do(std::string("show ") + panel);
        Wait(1);
        Press(button);
        const Handle<Node> sheet = Find(std::string(panel) + "/detailPanel");
        ASSERT_TRUE(sheet->IsActiveInTree()) << panel;
        PressEscape();
        EXPECT_FALSE(sheet->IsActiveInTree()) << panel;
        EXPECT_TRUE(UIMgr::IsShowing(panel));
        PressEscape();
        EXPECT_FALSE(UIMgr::IsShowing(panel));
        EXPECT_TRUE(UIPanelManager::Instance().IsInMainUI()) << panel;
    }
}

// The language list unfolded over the settings folds first, and only the next press closes them.
TEST_F(Escape, FoldsAnOpenListBeforeClosingItsPanel) {
    Press("Setting_btn");
    Press("SettingPanel/window//language");
    const auto list = Find("SettingPanel/window//language")->Get<Dropdown>();
    ASSERT_TRUE(list->IsOpen());
    PressEscape();
    EXPECT_FALSE(list->IsOpen());
    EXPECT_TRUE(UIMgr::IsShowing("SettingPanel"));
    PressEscape();
    EXPECT_FALSE(UIMgr::IsShowing("SettingPanel"));
}

class EscapeOverAHold : public StallTest {};

// Escape in the midst of a held upgrade closes the stall's sheet as its close button would, and the hold stops at once:
// the finger that stays down buys nothing more, and its lift buys nothing either.
TEST_F(EscapeOverAHold, ClosesThePanelAndEndsTheHold) {
    SetBalance(kFortune);
    Open("StallPanel");
    const auto level = [] { return economy::Facilities().GetData(kHotDogs).curLevel; };
    const int before = level();
    const Vec2 button = ScreenRectOf(Widget("UpgradeFood_btn")).Center();
    Input::PostTouchDown(kFinger, button);
    Wait(1);
    ASSERT_GT(level(), before) << "the hold buys";
    Do("key Escape");
    Wait(2.0 / 60);
    const BigInteger coins = Balance();
    const int reached = level();
    Wait(2);
    EXPECT_FALSE(UIMgr::IsShowing("StallPanel"));
    EXPECT_EQ(level(), reached);
    EXPECT_EQ(Balance(), coins);
    Input::PostTouchUp(kFinger, button);
    Wait(1);
    EXPECT_EQ(level(), reached);
    EXPECT_EQ(Balance(), coins);
    EXPECT_TRUE(UIPanelManager::Instance().IsInMainUI());
}

}  // namespace
}  // namespace drive
