/*
 * Plays the developer scenes through scripted input: a test starts a named scene, taps nodes by
 * name, lets game time pass, then reads labels, the printed scene tree, captured log lines or the
 * scene's singletons. StartIn comes before any node or singleton is looked up, and anything the
 * scene should start with, such as the locale, is set ahead of it. Most checks depend on how much
 * time has passed, so the lengths of the waits are part of what is tested.
 */
#include "devtools/overlays/frame_rate.h"
#include "devtools/overlays/game_clock.h"
#include "devtools/overlays/model_debug.h"
#include "devtools/overlays/watch_dog.h"
#include "devtools/test_screens/platform_tests.h"
#include "devtools/visitor/ai_logic.h"
#include "devtools/visitor/room_path_mgr.h"
#include "engine/core/bytes.h"
#include "engine/physics/rigid_body.h"
#include "engine/text/input_field.h"
#include "engine/text/text.h"
#include "support/play_test.h"

namespace devtools {
namespace {

using testing::HasSubstr;
using VelmoGame::GameClock;

class DeveloperScenes : public drive::PlayTest {
protected:
    ~DeveloperScenes() override { SetLogEnabled(false); }

    // The tour is over once the Visitor no longer has its AiLogic. Lines starting with 找到 are
    // dropped so that tests compare only decisions; a failed search starts with 找不到, does not
    // match that prefix and stays in the list.
    std::vector<std::string> Tour() {
        LogCapture log;
        WaitUntil([] { return !Find("Visitor")->Get<AiLogic>(); }, 120);
        std::erase_if(log.lines, [](const std::string& line) { return line.starts_with("找到"); });
        return log.lines;
    }
};

TEST_F(DeveloperScenes, TheVisitorSitsInEveryRoomAndKeepsOnlyTheBarSeat) {
    StartIn("FourRooms");
    EXPECT_THAT(Tour(), testing::ElementsAre("坐下吃饭", "坐下喝咖啡", "坐下吃零食", "坐下喝酒"));
    EXPECT_THAT(MarketPathMgr::Instance().GetSitStateList(), testing::Each(false));
    // The bar is the last room, so its seat is still held when the tour ends, while the market's
    // seats have been given back.
    EXPECT_TRUE(QBarPathMgr::Instance().GetSitStateList()[0]);
}

TEST_F(DeveloperScenes, TheVisitorSkipsFullRoomsAndRoomsWithoutSeats) {
    StartIn("FourRooms");
    // Two ways for a room to be unusable: the first has all its seats taken, the bar loses its
    // seat point altogether and therefore logs an extra line before it is given up.
    CanTingPathMgr::Instance().GetSitStateList().assign(3, true);
    Find("BarSitPoint")->Destroy();
    EXPECT_THAT(Tour(), testing::ElementsAre("餐厅没空位了 去咖啡厅了", "坐下喝咖啡", "坐下吃零食",
                                             "找不到酒吧座椅状态：BarSitPoint", "酒吧没有空位 无路可走"));
}

TEST_F(DeveloperScenes, TheUtilityButtonsShowTheirAnswers) {
    // The locale splits into the language pt and the country BR, which the first two buttons show
    // separately.
    options.locale = "pt_BR";
    StartIn("UtilsTest");
    for (const auto& [button, shown] : {std::pair("GetCountry", "当前国家或地区:BR"),
                                        {"GetLanguage", "当前系统语言:pt"},
                                        {"GetVersionName", "应用版本名称:1."},
                                        {"AndroidDialog", ""}}) {
        Tap(button);
        EXPECT_THAT(Find("txt")->Get<Text>()->GetText(), testing::StartsWith(shown));
    }
    EXPECT_THAT(Do("tree"), HasSubstr("安卓测试弹窗！！！"));
    Wait(3);
    EXPECT_FALSE(GetWorld().Find("Toast"));
}

TEST_F(DeveloperScenes, ATestCrashIsWrittenDownAndTheGameRunsOn) {
    StartIn("BuglyTest");
    Wait(17);
    EXPECT_THAT(ReadTextFile(folder.path / "crashes.log"), HasSubstr("is missing"));
    ClearFaults();
}

TEST_F(DeveloperScenes, TheResultButtonCallsBackOnce) {
    StartIn("FirebaseTest");
    int calls = 0;
    TestResultShow::Instance->Show([&] { ++calls; });
    Tap("Btn");
    // The result is shown again by hand for the second tap, and the count staying at 1 shows that
    // the first tap used up the callback.
    Find("Result")->SetActive(true);
    Tap("Btn");
    EXPECT_EQ(calls, 1);
}

TEST_F(DeveloperScenes, TheConsoleWrapsWholeCharactersAndStaysBounded) {
    StartIn("FirebaseTest");
    // Padding with a fill character gives count copies of it. The character takes three bytes in
    // UTF-8, so a wrap that counted bytes could cut one in half; 100 of them must become two lines
    // of 50.
    const auto repeated = [](int count) { return fmt::format("{:汤>{}}", "", count); };
    WatchDog& console = *WatchDog::Instance;
    // These fill the console first, so the error that follows must push out old entries and still
    // end up last.
    for (int i = 0; i < 30; ++i) console.LogCallback("older", "trace", LogKind::Exception);
    LogError(repeated(100));
    EXPECT_EQ(std::ssize(console.m_logs), console.totalLines);
    EXPECT_EQ(console.m_logs.back().lMsg, fmt::format("<color=red>{0}\n{0}\n</color>", repeated(50)));

    Wait(0.1);
    EXPECT_THAT(Do("tree"), HasSubstr("trace"));
    console.logLevel = LogLevel::None;
    Wait(0.1);
    EXPECT_THAT(Do("tree"), testing::Not(HasSubstr("trace")));
}

TEST_F(DeveloperScenes, ARecordingIsFedEachMeasurement) {
    StartIn("FirebaseTest");
    VelmoGame::DebugTools::StartRecordFPS();
    Wait(3);
    // Sixty frames of 0.05 seconds are three seconds at 20 frames a second, which sets the
    // minimum; the maximum comes from the ordinary wait before them.
    for (int frame = 0; frame < 60; ++frame) GetWorld().Update(0.05f);
    const auto recording = VelmoGame::DebugTools::StopRecordFPS();
    EXPECT_EQ(recording.min, 20);
    EXPECT_NEAR(recording.max, 60, 1);
}

TEST_F(DeveloperScenes, TheLoadTestDropsItsModelsHeavilyAndThenLetsThemSettle) {
    StartIn("ModelDebug");
    const ModelDebug& test = *ModelDebug::Instance;
    EXPECT_EQ(test.GetModelCount(), ModelDebug::kModels);
    // A set keeps distinct values, so a single element proves that all bodies share the same drag.
    const auto drags = [&] {
        std::set<float> seen;
        for (const auto& body : test.rigidbodies) seen.insert(body->drag);
        return seen;
    };
    const float top = test.rigidbodies.front()->node->Position().y;
    EXPECT_THAT(drags(), testing::ElementsAre(ModelDebug::kFallingDrag));
    Wait(0.6);
    EXPECT_THAT(drags(), testing::ElementsAre(ModelDebug::kSettlingDrag));
    EXPECT_TRUE(Find("EliminateBox")->IsActive());
    Wait(2);
    EXPECT_FALSE(Find("EliminateBox")->IsActive());
    EXPECT_LT(test.rigidbodies.front()->node->Position().y, top);

    Tap("ModelCounter/Input");
    Do("key Enter");
    Wait(0.05);
    EXPECT_EQ(Find("ModelCounter/Input")->Get<InputField>()->GetText(), "Model Num: 144");
}

TEST_F(DeveloperScenes, TableTimesAreReadInTheClocksZone) {
    StartIn("");
    GameClock::Init();
    GameClock::SetTimezone(2 * 3600);
    // Table times are eight hours ahead of UTC: noon is 04:00 UTC, which a clock two hours ahead
    // shows as 06:00. The timestamp below is that same 04:00 UTC.
    EXPECT_EQ(GameClock::ParseTableTime("20200101 120000"), DateTime::Of(2020, 1, 1, 6));
    EXPECT_EQ(GameClock::ParseTableTimeToTS("20200101 120000"), 1577851200);
    EXPECT_EQ(GameClock::ToTimestamp(GameClock::ToDateTime(1577851200)), 1577851200);
    // Text too short to be a time yields -1 here, whereas a thirteenth month makes ParseTableTime
    // throw.
    EXPECT_EQ(GameClock::ParseTableTimeToTS("2020"), -1);
    EXPECT_THROW(GameClock::ParseTableTime("20201301 120000"), Error);
}

}  // namespace
}  // namespace devtools
