/*
 * Opens, hides and queues panels on a canvas built from markup and checks which ones show, what
 * they were told and whether touches get through. Every panel is the same Sheet component under
 * another name, with its behaviour set by attributes passed to Define. UIMgr and UIPanelManager
 * work on the same set of panels, so the tests may drive one and ask the other. Hiding can be
 * animated, which is why many checks wait first.
 */
#include "engine/platform/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/world/registry.h"
#include "framework/components.h"
#include "framework/panels/anim_tool.h"
#include "framework/panels/ui_common_util.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "support/package_test.h"

namespace framework {
namespace {

using testing::ElementsAre;

struct NoteData : UIDataBase {
    std::string note;
};

struct Sheet : UIBase {
    void OnInit() override { log += "init "; }
    void OnShow(const PanelPayload& payload) override {
        // A show without a payload leaves data as it was, which is why a reopened sheet logs
        // "show1" a second time.
        payload.StoreIn(data);
        log += "show" + (data ? data->note : "") + " ";
    }
    void OnHide() override { log += "hide "; }
    void Nag() { log += "nag "; }

    std::shared_ptr<NoteData> data;
    std::string log;
};

class Panels : public PackageTest {
protected:
    Panels() {
        // Components are registered before the markup is built, since the markup refers to them by
        // name.
        RegisterFrameworkComponents();
        Components().Add<Sheet>();
        Build(R"(<node><Canvas/><AutoMachCanvasScaler/><UIPanelManager UICanvas="@."/>
                   <repeat each="WorldToScreen Bottom View Dialog Front Guide Tips">
                     <node name="${i}Trans" anchor="stretch"/>
                   </repeat>
                 </node>)");
        AddTemplate("maskpanel", R"(<node name="MaskPanel" anchor="stretch"><MaskPanel/>
                                      <node name="maskImage" anchor="stretch"><Image blocksPointer="true"/></node>
                                    </node>)");
        Define("Sheet", "animType='DoScale'");
        Define("Bar", "uiLevel='Bottom'");
        Define("TopUIPanel", "");
    }

    // The template is filed under the lower-case name while its root node keeps the spelling
    // given. The children DoAnimContent and CloseBtn are what the panel's fields of the same names
    // refer to.
    void Define(const std::string& name, std::string_view fields) {
        AddTemplate(ToLower(name), fmt::format(R"(<node name="{}" anchor="stretch"><Sheet {}/><Image/>
                                                    <node name="DoAnimContent"/><node name="CloseBtn"><Button/></node>
                                                  </node>)",
                                               name, fields));
    }

    static UIPanelManager& Manager() { return UIPanelManager::Instance(); }
    // Something is hit at the middle of the screen. That means the mask only as long as no panel
    // is open there.
    static bool IsMasked() { return static_cast<bool>(HitTestInterface(Screen::Size() * 0.5f)); }
};

TEST_F(Panels, InitOnceAndIgnoreAShowWhileShowing) {
    UIMgr::ShowPanel<Sheet>(NoteData{.note = "1"});
    UIMgr::ShowPanel<Sheet>(NoteData{.note = "2"});
    const auto sheet = UIMgr::GetUI<Sheet>();
    sheet->CloseBtn->Submit();
    // The panel counts as closed at once, although its node stays active until the scale animation
    // has run.
    EXPECT_TRUE(Manager().IsInMainUI());
    Wait(0.2f);
    EXPECT_FALSE(sheet->node->IsActive());
    UIMgr::ShowPanel<Sheet>();
    EXPECT_EQ(sheet->log, "init show1 hide show1 ");
}

TEST_F(Panels, ShownAgainDuringAnyHideTheyEndUpVisible) {
    for (const std::string type : {"DoNothing", "DoScale", "DoHoriz", "DoVertl", "DoFade", "Animation"}) {
        Define(type, "animType='" + type + "'");
        int actions = 0;
        UIMgr::ShowPanel(type);
        for (const Action& action : {Action(), Action([&] { ++actions; })}) {
            UIMgr::HideUI(type, action);
            // Without an action the panel stops counting as showing right away; with one it still
            // counts until the hide has finished. Showing it again must work from both states, and
            // the action must still run exactly once.
            EXPECT_EQ(UIMgr::IsShowing(type), action != nullptr);
            UIMgr::ShowPanel(type);
            Wait(1);
            const auto content = UIMgr::GetUI(type)->DoAnimContent;
            EXPECT_TRUE(UIMgr::IsShowing(type) && content->IsActiveInTree()) << type;
            EXPECT_EQ(content->LocalScale(), Vec3(1)) << type;
            EXPECT_EQ(content->LocalPosition(), Vec3(0)) << type;
        }
        EXPECT_EQ(actions, 1);
    }
}

TEST_F(Panels, ShowModesHideTheOthers) {
    Define("Page", "showMode='HideAllExceptTop'");
    Define("Blackout", "showMode='HideAll'");
    for (const char* name : {"Bar", "Sheet", "Page"}) UIMgr::ShowPanel(name);
    // Bar, on the Bottom level, survives HideAllExceptTop while Sheet goes; HideAll below takes
    // Bar too.
    EXPECT_THAT(Manager().ShowingNames(), ElementsAre("Bar", "Page"));
    UIMgr::ShowPanel("Blackout");
    EXPECT_THAT(Manager().ShowingNames(), ElementsAre("Blackout"));
}

TEST_F(Panels, AConditionalShowWaitsWithItsLatestPayload) {
    // The list names the panels that must be open, with no others beside them. Showing Bar doesn't
    // release the request, but hiding TopUIPanel does, as that leaves Bar alone. The three
    // requests for Sheet end in a single show with the last payload.
    UIMgr::ShowPanel<Sheet>({}, {"Bar"});
    for (const char* name : {"Bar", "TopUIPanel"}) UIMgr::ShowPanel(name);
    for (const char* note : {"1", "2"}) UIMgr::ShowPanel<Sheet>(NoteData{.note = note}, {"Bar"});
    EXPECT_FALSE(UIMgr::GetUI<Sheet>());
    UIMgr::HideUI("TopUIPanel");
    EXPECT_EQ(UIMgr::GetUI<Sheet>()->log, "init show2 ");
}

TEST_F(Panels, PopUpsWaitForAClearScreenAndQueueOnce) {
    for (const char* name : {"Bar", "TopUIPanel", "Sheet"}) UIMgr::ShowPanel(name);
    Sheet& bar = *UIMgr::GetUI("Bar").As<Sheet>();
    for (int ask = 0; ask < 2; ++ask) Manager().HandleWindow(&bar, &Sheet::Nag);
    EXPECT_EQ(bar.log, "init show ");
    // Sheet and TopUIPanel are both defined without a level, yet only Sheet goes. Once it has, the
    // request made twice runs once.
    Manager().HideUIByUILevel(UILevel::View);
    Wait(1);
    Manager().ShowQueueUI();
    EXPECT_EQ(bar.log, "init show nag ");
    EXPECT_THAT(Manager().ShowingNames(), ElementsAre("Bar", "TopUIPanel"));
}

TEST_F(Panels, TouchesAreBlockedWhileAnyoneAsks) {
    const auto host = Node::Create();
    for (int round = 0; round < 2; ++round) {
        UICommonUtil::SetMaskShow(true);
        UICommonUtil::SetMaskShow(true);
        StartRoutine(host, UICommonUtil::DelayedHandle({}, 1, true));
        // One false undoes both calls with true, so these don't add up. The mask seen after 0.9
        // seconds is held by the delayed routine alone, which must let go both when stopped (round
        // 0) and when its second is over (round 1).
        UICommonUtil::SetMaskShow(false);
        Wait(0.9f);
        EXPECT_TRUE(IsMasked());
        round == 0 ? StopRoutines(host) : Wait(0.1f);
        Frames(1);
        EXPECT_FALSE(IsMasked());
    }
    UICommonUtil::SetMaskShow(true);
    InputBlock::ReleaseAll();
    EXPECT_FALSE(IsMasked());
    // Releasing everything must not spoil later requests: a new one takes hold and lasts.
    UICommonUtil::SetMaskShow(true);
    Frames(2);
    EXPECT_TRUE(IsMasked());
}

TEST_F(Panels, TheCanvasAlwaysHoldsTheReferenceSize) {
    // The smaller of the ratios to 720 by 1280 sets the scale: 1080 / 720 = 1.5 gives 720 by 1600,
    // and 2048 / 1280 = 1.6 gives 960 by 1280.
    for (const auto& [screen, canvas] : {std::pair(Vec2(1080, 2400), Vec2(720, 1600)), {{1536, 2048}, {960, 1280}}}) {
        Screen::Resize(screen.x, screen.y);
        Frames(2);
        EXPECT_EQ(UICommonUtil::GetCanvasWH(), canvas);
        EXPECT_LT(glm::distance(UICommonUtil::RootUICanvas()->Size(), canvas), 0.01);
    }
}

TEST_F(Panels, AnArcSurvivesTheTopBarsAnimations) {
    const auto icon = Node::Create(), popUp = Node::Create();
    bool landed = false;
    AnimTool::Instance().Parabola(
        icon, {4, 1, 0}, [&] { landed = true; }, 2);
    AnimTool::Instance().DoScaleAnim(popUp, 0, 0, 1, [] { ADD_FAILURE(); });
    // This replaces the scaling to 0 started just before, whose callback must then never run. The
    // move that follows must leave it alone, so the scale still reaches 2 by 3.
    AnimTool::Instance().DoScaleAnim(popUp, 2, 3, 1);
    AnimTool::Instance().TopUIMove(popUp, false, 2);
    Wait(0.5f);
    // Halfway through, the arc stands at 3, which is 2 above its end at y = 1.
    EXPECT_NEAR(icon->Position().y, 3, 1e-3);
    Wait(0.5f);
    EXPECT_TRUE(landed && !icon->IsActive());
    EXPECT_EQ(popUp->LocalScale(), Vec3(2, 3, 1));
}

}  // namespace
}  // namespace framework
