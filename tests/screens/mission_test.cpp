/*
 * Checks the chain of missions: how each is worded, measured, saved and paid, and where its go
 * button leads. A table row gives a mission's kind, parameters and reward; MeasureMission turns
 * kind and parameters into a target, a current figure and a verdict, while the manager behind
 * Chain holds the mission in progress. The simpler tests set a mission by its ID, change the
 * restaurant or the wallet, and read the state back, in some cases across a restart. The place
 * tests listen for the pointer and camera events that the go button raises, then tap where the
 * arrow points and check what opens.
 */
#include "config/tables/areas.h"
#include "config/tables/buildings.h"
#include "config/tables/chapters.h"
#include "config/tables/staff.h"
#include "config/tables/vending.h"
#include "drive/targets.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "engine/ui/pointer.h"
#include "framework/language/language_mgr.h"
#include "framework/language/languages.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "scene/bubbles/fly_bb_base.h"
#include "scene/camera/camera_moves.h"
#include "screens/facilities/shell/item_grid.h"
#include "screens/main/missions/mission_mgr.h"
#include "screens/main/missions/mission_panel.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "support/game_test.h"
#include "support/restaurant_test.h"

namespace screens {
namespace {

using namespace config;
using drive::VisibleInterfaceNodes;
using economy::Wallet;
using testing::HasSubstr;
using Missions = drive::GameTest;
using MissionScreens = drive::PlayTest;

MissionMgr& Chain() {
    return MissionMgr::Instance();
}

// Returns the table's own row, not a copy. The search result is used without a check, so the table
// must hold at least one row of the kind asked for.
const config::TaskList_Property& FirstOfKind(NewMissionType kind) {
    return *config::FindRow(TaskList_DataBase::All(),
                            [=](auto& row) { return row.TaskType == static_cast<int>(kind); });
}

TEST_F(Missions, EveryOneIsWordedAndThoseAboutBuildingAreMetByAFullRestaurant) {
    using enum NewMissionType;
    for (const int chapter : {1, 2}) {
        GoToChapter(chapter);
        const auto& rows = TaskList_DataBase::All();
        const auto isMet = [](const auto& row) {
            return MeasureMission(NewMissionType(row.TaskType), row.TaskParam).isMet;
        };
        // Before the restaurant is filled, hardly any mission may count as met. Without this
        // bound, a measure that said yes to everything would pass the check further down.
        EXPECT_LE(std::ranges::count_if(rows, isMet), 3) << "chapter " << chapter;
        Do("fill");
        for (const auto& row : rows) {
            // A brace left in the text means that a placeholder wasn't replaced.
            EXPECT_THAT(GetNewMissionContent(row), testing::Not(HasSubstr("{"))) << row.ID;
            const auto kind = NewMissionType(row.TaskType);
            // Leaves out the kinds that a full restaurant doesn't meet by itself. The first
            // comparison leans on the order of the enum: the kinds up to Item3 come first, so a
            // new kind put among them would be skipped too.
            if (kind <= Item3 || kind == CusMap1 || kind == CusMap2 || kind == FBJ1 || kind == FBJ2) continue;
            EXPECT_TRUE(isMet(row)) << "chapter " << chapter << ": " << GetNewMissionContent(row);
        }
    }
}

// These missions are met by room alone, with nothing put in, so each must say the word its sheet shows for that room.
TEST_F(Missions, TheCapacityMissionsAskForTheWordTheirSheetShowsInEveryLanguage) {
    // Lets a label match whether or not the sentence begins with it. It works byte by byte, so in
    // the default C locale only ASCII letters change and the bytes of other scripts pass through.
    // The unsigned char matters, since tolower is undefined for negative values other than EOF.
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const struct {
        NewMissionType kind;
        int word;  // the label of that room on the sheet, in text group 11
    } cases[] = {{NewMissionType::FBJ3, 9}, {NewMissionType::Build6, 6}};
    for (const auto& [kind, word] : cases) {
        const auto& row = FirstOfKind(kind);
        Chain().SetMissionId(row.ID);
        // Taken once, outside the language loop, so the same plain digits must appear in each
        // translation.
        const auto target = fmt::format("{}", MeasureMission(kind, row.TaskParam).target);
        for (const framework::Language& language : framework::kLanguages) {
            LanguageMgr::LoadLanguage(language.code);
            const std::string description = lower(GetNewMissionContent(row));
            EXPECT_THAT(description, HasSubstr(lower(LanguageMgr::GetTranstion(11, word)))) << language.tag;
            EXPECT_THAT(description, HasSubstr(target)) << language.tag;
        }
    }
}

// "ड्रिंक्स कोना" changes to "कोने" before a postposition, so the machine's missions name it before a colon instead.
TEST_F(Missions, TheMachinesNameIsNeverFollowedByAPostpositionInHindi) {
    LanguageMgr::LoadLanguage(DeviceLanguage::Hindi);
    const std::string name =
        LanguageMgr::GetTranstion(BuildInital_DataBase::GetPropertyByID(APPConst::kejId)->BuildComName);
    for (const NewMissionType kind : {NewMissionType::FBJ1, NewMissionType::FBJ2, NewMissionType::FBJ3}) {
        const auto& row = FirstOfKind(kind);
        Chain().SetMissionId(row.ID);
        const std::string description = GetNewMissionContent(row);
        EXPECT_THAT(description, HasSubstr(name)) << row.ID;
        // This is a plain substring search, so a longer word that merely begins with one of these
        // after the name would fail as well.
        for (const char* postposition : {"में", "की", "का", "के", "पर", "को", "से", "तक"}) {
            EXPECT_THAT(description, testing::Not(HasSubstr(name + " " + postposition))) << description;
        }
    }
}

TEST_F(Missions, OnlyGainsDuringTheMissionAndOutsideAGuideCount) {
    const auto& row = FirstOfKind(NewMissionType::Item2);
    const int item = row.TaskParam[0], target = row.TaskParam[1];
    // With a target of 5: 5 arrive before the mission is set and 5 during a guide, and neither
    // counts. Then 4 count, which leaves the claim one short.
    Wallet().AddItem(item, target);
    Chain().SetMissionId(row.ID);
    GuideMgr::Instance().isGuideIng = true;
    Wallet().AddItem(item, target);
    GuideMgr::Instance().isGuideIng = false;
    Wallet().AddItem(item, target - 1);
    EXPECT_FALSE(Chain().ClaimReward());

    // Restarting in the middle of the mission shows that the 4 already counted were saved, since a
    // single item then completes it.
    Start();
    Wallet().AddItem(item, 1);
    EXPECT_EQ(Chain().GetCurMissionState(), MissionMgr::kComplete);
    // The grand total ignores missions and guides: 5 + 5 + 4 + 1 is 15, three times the target.
    EXPECT_EQ(Chain().GetGrandTotalItem(item), BigInteger(target) * 3);
    EXPECT_TRUE(Chain().ClaimReward());
    // Claiming clears the count of new items, so gains from this mission don't carry over.
    EXPECT_EQ(Chain().GetNewItemNum(item), 0);
}

// A locked area shows the machine empty, yet the level it has been given is what the mission asks for.
TEST_F(Missions, TheMachineMissionIsMetByTheMachinesLevelEvenWhileItsAreaIsLocked) {
    using economy::BuildMgr;
    const auto& row = FirstOfKind(NewMissionType::FBJ3);
    const int target = row.TaskParam[0];
    // Pins the premise. With the area open, the machine would not show empty and the zero expected
    // below would mean something else.
    ASSERT_FALSE(economy::BuildAreaMgr::Instance().GetIsUnLockAreaById(APPConst::kejAreaId));
    Chain().SetMissionId(row.ID);
    // The limit belongs to the level that the mission asks for, so it stands in the progress text
    // even while the machine is one level below.
    const std::string limit = std::to_string(ColaMachine_DataBase::AtLevel(APPConst::kejId, target)->maxLimit);
    BuildMgr::UpgradeBuilding(APPConst::kejId, target - 1);
    // The level was changed directly, so the chain is told to measure its mission again before its
    // state is read.
    Chain().MissionKillUpdate();
    EXPECT_EQ(Chain().GetCurMissionState(), MissionMgr::kActive);
    EXPECT_EQ(Chain().GetNewMissionSch().text, "0/" + limit);

    BuildMgr::UpgradeBuilding(APPConst::kejId, target);
    Chain().MissionKillUpdate();
    EXPECT_EQ(Chain().GetCurMissionState(), MissionMgr::kComplete);
    // The measure itself still reports 0. It is only the progress text that shows a full count
    // once the mission is complete.
    EXPECT_EQ(MeasureMission(NewMissionType::FBJ3, row.TaskParam).current, 0);
    EXPECT_EQ(Chain().GetNewMissionSch().text, limit + "/" + limit) << "a complete mission shows full";
}

TEST_F(Missions, EachChapterKeepsItsOwnChainAndAnUnknownIdEndsIt) {
    // Puts an ID that the table doesn't know into the save record, then restarts so that the chain
    // has to load it. It must end up with no row and count as claimed, and the panel must decline
    // to open.
    Record().GetMissionSerData().curMisId = 123456;
    Start();
    EXPECT_FALSE(Chain().tableData);
    EXPECT_EQ(Chain().GetCurMissionState(), MissionMgr::kClaimed);
    UIMgr::ShowPanel<MissionPanel>();
    EXPECT_FALSE(UIMgr::IsShowing<MissionPanel>());
    GoToChapter(2);
    // The second chapter begins at its own first row, untouched by the bad ID saved for the first.
    EXPECT_EQ(Chain().tableData, TaskList_DataBase::GetPropertyByIndex(0));
}

TEST_F(MissionScreens, ACompleteMissionIsStillDescribedAfterARestartAndPaysOnce) {
    Start();
    Do("chapter 1");
    GuideMgr::Instance().isCloseGuide = true;
    // Saved as well as set, because the restart below reloads the guide's state and an active
    // guide would get in the way of the taps.
    GuideMgr::Instance().SaveData();
    // The last row has no successor, which is why the mission button is expected to be gone after
    // the claim rather than to show the next mission.
    const auto& last = TaskList_DataBase::All().back();
    const std::string description = GetNewMissionContent(last);
    const int item = last.Reward[0], amount = last.Reward[1];
    Chain().SetMissionId(last.ID);
    Chain().CompleteMis();

    Start();
    Do("chapter 1");
    EXPECT_THAT(Find("taskContent")->Get<Text>()->GetText(), HasSubstr(description));
    // Read after the restart, so the difference at the end comes from the claim alone.
    const BigInteger before = Wallet().GetItemNum(item);
    Tap("task_btn");
    Tap("GetAward_btn");
    // The reward was just taken through the panel. A second claim must be refused, and the exact
    // balance below shows that it added nothing.
    EXPECT_FALSE(Chain().ClaimReward());
    EXPECT_EQ(Wallet().GetItemNum(item), before + amount);
    EXPECT_FALSE(UIMgr::IsShowing<MissionPanel>() || IsShowing("task_btn"));
}

// Records where a mission's go button sends the pointer and the camera, so a test can follow both.
// Prepare has to run again after each change of restaurant, because its listeners belong to a node
// that doesn't outlive the scene.
class MissionPlaces : public drive::RestaurantTest {
protected:
    /// The restaurant as the chain finds it early on: the first stall built and the bar open.
    void Prepare() {
        GuideMgr::Instance().SaveData();
        economy::AreaPurchase(APPConst::btAreaId).Grant();
        // The scene change takes the old listener with it.
        ear = Node::Create("ear");
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, so unrelated payloads are passed over. Bubbles of other types don't replace
        // the recorded target either.
        Events().RegisterEvent(EventKey::SendCBBData, ear, [this](const Payload& payload) {
            const auto* data = std::any_cast<scene::CBBData>(&payload);
            if (data && data->type == kPointer) pointed = data->tf;
        });
        Events().RegisterEvent(EventKey::MoveCamerToTargetPos, ear, [this](const Payload& payload) {
            if (const auto* move = std::any_cast<scene::CameraMoveData>(&payload)) cameraTo = move->pos;
        });
        Wait(1);
    }
    void GoThroughEveryKind();

    // True as soon as one visible label contains one of the names. An empty list gives false, so a
    // place without names needs a check of its own.
    static bool SaysAnyOf(const std::vector<std::string>& names) {
        for (const drive::ShownNode& shown : VisibleInterfaceNodes()) {
            const Handle<Text> label = shown.node->Get<Text>();
            if (!label) continue;
            for (const std::string& name : names) {
                if (label->GetText().find(name) != std::string::npos) return true;
            }
        }
        return false;
    }
    static std::string Words(const Ints& reference) { return LanguageMgr::GetTranstion(reference); }
    static std::string AreaName(int areaId) { return Words(BuildArea_DataBase::GetPropertyByID(areaId)->name); }
    /// The building and the room that holds it: either panel is the place.
    static std::vector<std::string> PlaceOf(int buildId) {
        std::vector<std::string> names{Words(BuildInital_DataBase::GetPropertyByID(buildId)->BuildComName)};
        const auto build = economy::BuildMgr::GetUserBuildDataById(buildId);
        // An area index of 0 means that the building stands in no room, so only its own name is
        // looked for.
        if (build && build->areaIndex != 0) names.push_back(AreaName(build->areaIndex));
        return names;
    }

    /// Just under the point of the arrow, where a player taps.
    static Vec2 ArrowTip() {
        // Takes the first active bubble, since hidden ones may also match the path. The tip is the
        // middle of the lower edge of its first image: for an arrow from x 100 to 140 whose lowest
        // y is 300, that is (120, 300).
        for (const Handle<Node>& bubble : drive::FindByPath("BuildTagItem")) {
            if (!bubble->IsActiveInTree()) continue;
            const Rect arrow = engine::ScreenRectOf(bubble->GetAllInChildren<Image>().at(0)->node);
            return {arrow.Center().x, arrow.min.y};
        }
        // The failure is recorded but the function goes on, so the caller then taps at the origin.
        // Read this message before the failures that follow it.
        ADD_FAILURE() << "no pointer is showing";
        return Vec2(0);
    }
    /// What is bought from a room's list rather than from its own sheet.
    static bool IsFurniture(NewMissionType kind, int buildId) {
        using enum NewMissionType;
        if (kind != Build1 && kind != Build3 && kind != Build4) return false;
        const auto build = economy::BuildMgr::GetUserBuildDataById(buildId);
        // A stall, a building outside the rooms and the one excluded by its ID are not bought from
        // a room's list, so the tile check would not fit them.
        return build && build->type != economy::BuildType::kStall && build->areaIndex != 0 &&
               buildId != APPConst::zdtId;
    }
    /// The room's list opens on the piece to buy, with its tile in reach.
    static void ExpectChosenAndInView(NewMissionType kind, int buildId) {
        const Handle<Node> grid = Find("grid");
        ASSERT_TRUE(grid && grid->IsActiveInTree());
        const int chosen = grid->Get<ItemGrid>()->Index();
        const auto build = economy::BuildMgr::GetUserBuildDataById(buildId);
        // The grid's index counts in this order, so the chosen index can be looked up here
        // directly. The bound is asserted before the element is read.
        const economy::Builds items = economy::BuildUpgradeMgr::GetOrderBuilds(build->areaIndex);
        ASSERT_LT(chosen, std::ssize(items));
        EXPECT_EQ(items[chosen]->id, buildId);
        // Setting out another needs one that isn't out yet.
        if (kind == NewMissionType::Build4) {
            EXPECT_EQ(items[chosen]->level, 0);
        }
        // Finding the tile isn't enough: a point must exist where a tap would reach it, so a tile
        // scrolled out of reach or covered fails.
        EXPECT_TRUE(drive::TryPointToTap(Find(fmt::format("row{}", chosen))));
    }

    // The bubble type that counts as a pointer. The listener in Prepare ignores the others.
    static constexpr int kPointer = 6;
    Handle<Node> ear;
    // What the latest pointer aims at. Cleared with cameraTo before each mission, or a value from
    // the mission before could pass for this one's.
    Handle<Node> pointed;
    std::optional<Vec3> cameraTo;
};

TEST_F(MissionPlaces, EveryKindIsMeasuredAndItsGoButtonLeadsToWhereItIsDone) {
    for (const int chapter : {1, 2}) {
        SCOPED_TRACE(chapter);
        if (chapter != 1) Travel(chapter);
        Prepare();
        // A failed ASSERT returns only from the function it stands in, so the second restaurant is
        // still tried after the first one stops early.
        GoThroughEveryKind();
    }
}

void MissionPlaces::GoThroughEveryKind() {
    using enum NewMissionType;
    // Of each kind, the first that is still to do here.
    std::map<int, const TaskList_Property*> todo;
    for (const auto& row : TaskList_DataBase::All()) {
        const MissionSchedule measured = MeasureMission(NewMissionType(row.TaskType), row.TaskParam);
        EXPECT_GT(measured.target, 0) << row.ID;
        // Emplace leaves an existing key alone, so the first unmet row of a kind stays and later
        // ones are ignored. The target is checked for each row, met or not.
        if (!measured.isMet) todo.emplace(row.TaskType, &row);
    }
    // Every kind has one, the bar's serving time among them; only the first restaurant's machine starts out full.
    for (int kind = 0; kind <= static_cast<int>(Area2); ++kind) {
        // Area2 is taken as the last kind. A kind added after it would not be asked for here until
        // the bound is moved.
        EXPECT_TRUE(todo.contains(kind) || kind == static_cast<int>(FBJ1)) << kind;
    }

    for (const auto& [_, row] : todo) {
        const auto kind = static_cast<NewMissionType>(row->TaskType);
        SCOPED_TRACE(GetNewMissionContent(*row));
        // What this number refers to depends on the kind: a member of staff, an area or a
        // building. The switch below decides which table it is looked up in.
        const int p0 = row->TaskParam[0];
        Chain().SetMissionId(row->ID);
        Wait(1.1);
        ASSERT_EQ(Chain().GetCurMissionState(), MissionMgr::kActive);
        pointed = nullptr;
        cameraTo.reset();
        // The first tap opens the mission's panel and the second is the go button, which must
        // close that panel again.
        Tap("task_btn");
        Tap("NoFashion_btn");
        Wait(0.8);
        EXPECT_FALSE(UIMgr::IsShowing<MissionPanel>());

        std::vector<std::string> place;
        switch (kind) {
            case Item1:
            case Item2:
            case Item3:
            case CusMap1:
            // These missions have no one place where they are done, so nothing may point, move or
            // open. The continue belongs to the outer loop and skips the pointer checks after the
            // switch, which would fail here.
            case CusMap2: EXPECT_FALSE(pointed || cameraTo || UIMgr::IsShowing("DataMgrPanel")); continue;
            case Staff1:
            case Staff2:
            case Staff3:
                EXPECT_TRUE(IsShowing("staffPage"));
                if (kind != Staff3) {
                    EXPECT_TRUE(SaysAnyOf({Words(Staff_DataBase::GetPropertyByID(p0)->Name)}));
                }
                // Closes the staff page, which would otherwise cover the mission button in the
                // next round.
                Do("hide DataMgrPanel");
                continue;
            case Area1:
            case Area2: place = {AreaName(p0)}; break;
            // An empty place stands for the reception, which is recognised below by its panel
            // rather than by a name on it.
            case ZDT1:
            case ZDT2:
            case ZDT3: place = {}; break;
            case FBJ1:
            case FBJ2:
            case FBJ3: place = PlaceOf(APPConst::kejId); break;
            case Bar: place = PlaceOf(APPConst::btId); break;
            default: place = PlaceOf(p0);
        }
        ASSERT_TRUE(pointed);
        ASSERT_TRUE(cameraTo);
        // The camera must go to the very spot that the pointer marks, or the arrow could end up
        // off screen.
        EXPECT_EQ(*cameraTo, pointed->Position());
        // Noted before the tap, so that afterwards only the panels opened by it are hidden and the
        // next mission starts from the same screen.
        const auto before = framework::UIPanelManager::Instance().ShowingNames();
        Player().TapAt(ArrowTip());
        Wait(0.8);
        // The reception's sheet goes by its own title in every restaurant.
        EXPECT_TRUE(place.empty() ? UIMgr::IsShowing("ReceptionPanel") : SaysAnyOf(place))
            << fmt::format("{}", fmt::join(place, " / "));
        if (IsFurniture(kind, p0)) ExpectChosenAndInView(kind, p0);
        for (const std::string& panel : framework::UIPanelManager::Instance().ShowingNames()) {
            if (!std::ranges::count(before, panel)) Do("hide " + panel);
        }
        Wait(0.6);
    }
}

// Most missions are finished from a sheet, so the news has to show above one.
TEST_F(MissionPlaces, TheCompleteStripShowsAboveTheSheetThatFinishedTheMission) {
    Prepare();
    // The first mission asks for a better recipe at the stand that is open from the start.
    Chain().SetMissionId(TaskList_DataBase::All().front().ID);
    Do("give 1 100000000");
    Do("show StallPanel");
    Wait(1);
    // The cap of 100 taps ends the loop if the upgrades can't finish the mission, and the
    // assertion after it then reports that.
    for (int taps = 0; taps < 100 && Chain().GetCurMissionState() != MissionMgr::kComplete; ++taps) {
        Tap("UpgradeFood_btn");
    }
    ASSERT_EQ(Chain().GetCurMissionState(), MissionMgr::kComplete);
    Wait(0.5);
    const Handle<Node> strip = Find("missionRect");
    ASSERT_TRUE(strip && strip->IsActiveInTree());
    const Rect shown = engine::ScreenRectOf(strip);
    const Handle<Node> sheet = Find("StallPanel");
    // Tests the middle of the strip and a point near its right end, so a sheet that covers only
    // one side is noticed too.
    for (const Vec2 point : {shown.Center(), Vec2(shown.max.x - 4, shown.Center().y)}) {
        const Handle<Node> hit = engine::HitTestInterface(point);
        // Hitting nothing at all also passes. The path in the message is read only when the check
        // fails, and then hit can't be null.
        EXPECT_FALSE(hit && hit->IsWithin(sheet)) << hit->Path();
    }
    // Nor does it cover the side buttons' names, or the rating.
    Wait(0.5);
    // Measured again after a further wait, since the strip may still have been moving when it was
    // first read.
    const Rect settled = engine::ScreenRectOf(strip);
    for (const char* neighbour : {"playerInfoBtn", "Setting_btn", "starButton/star"}) {
        // Labels are checked apart from their buttons, because a name may reach beyond the
        // rectangle of the button that it belongs to.
        for (const Handle<engine::Text>& label : Find(neighbour)->GetAllInChildren<engine::Text>()) {
            EXPECT_FALSE(settled.Overlaps(engine::ScreenRectOf(label->node))) << neighbour;
        }
        EXPECT_FALSE(settled.Overlaps(engine::ScreenRectOf(Find(neighbour)))) << neighbour;
    }
}

}  // namespace
}  // namespace screens
