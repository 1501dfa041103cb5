#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/text/text.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_mgr.h"
#include "screens/main/missions/mission_mgr.h"
#include "screens/main/missions/mission_panel.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "support/game_test.h"

namespace screens {
namespace {

using config::TaskList_DataBase;
using economy::Wallet;
using testing::HasSubstr;
using Missions = drive::GameTest;
using MissionScreens = drive::PlayTest;

MissionMgr& Chain() {
    return MissionMgr::Instance();
}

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
        EXPECT_LE(std::ranges::count_if(rows, isMet), 3) << "chapter " << chapter;
        Do("fill");
        for (const auto& row : rows) {
            EXPECT_THAT(GetNewMissionContent(row), testing::Not(HasSubstr("{"))) << row.ID;
            const auto kind = NewMissionType(row.TaskType);
            if (kind <= Item3 || kind == CusMap1 || kind == CusMap2 || kind == FBJ1 || kind == FBJ2) continue;
            EXPECT_TRUE(isMet(row)) << "chapter " << chapter << ": " << GetNewMissionContent(row);
        }
    }
}

TEST_F(Missions, OnlyGainsDuringTheMissionAndOutsideAGuideCount) {
    const auto& row = FirstOfKind(NewMissionType::Item2);
    const int item = row.TaskParam[0], target = row.TaskParam[1];
    Wallet().AddItem(item, target);
    Chain().SetMissionId(row.ID);
    GuideMgr::Instance().isGuideIng = true;
    Wallet().AddItem(item, target);
    GuideMgr::Instance().isGuideIng = false;
    Wallet().AddItem(item, target - 1);
    EXPECT_FALSE(Chain().ClaimReward());

    Start();
    Wallet().AddItem(item, 1);
    EXPECT_EQ(Chain().GetCurMissionState(), MissionMgr::kComplete);
    EXPECT_EQ(Chain().GetGrandTotalItem(item), BigInteger(target) * 3);
    EXPECT_TRUE(Chain().ClaimReward());
    EXPECT_EQ(Chain().GetNewItemNum(item), 0);
}

TEST_F(Missions, EachChapterKeepsItsOwnChainAndAnUnknownIdEndsIt) {
    Record().GetMissionSerData().curMisId = 123456;
    Start();
    EXPECT_FALSE(Chain().tableData);
    EXPECT_EQ(Chain().GetCurMissionState(), MissionMgr::kClaimed);
    UIMgr::ShowPanel<MissionPanel>();
    EXPECT_FALSE(UIMgr::IsShowing<MissionPanel>());
    GoToChapter(2);
    EXPECT_EQ(Chain().tableData, TaskList_DataBase::GetPropertyByIndex(0));
}

TEST_F(MissionScreens, ACompleteMissionIsStillDescribedAfterARestartAndPaysOnce) {
    Start();
    Do("chapter 1");
    GuideMgr::Instance().isCloseGuide = true;
    GuideMgr::Instance().SaveData();
    const auto& last = TaskList_DataBase::All().back();
    const std::string description = GetNewMissionContent(last);
    const int item = last.Reward[0], amount = last.Reward[1];
    Chain().SetMissionId(last.ID);
    Chain().CompleteMis();

    Start();
    Do("chapter 1");
    EXPECT_THAT(Find("taskContent")->Get<Text>()->GetText(), HasSubstr(description));
    const BigInteger before = Wallet().GetItemNum(item);
    Tap("task_btn");
    Tap("GetAward_btn");
    EXPECT_FALSE(Chain().ClaimReward());
    EXPECT_EQ(Wallet().GetItemNum(item), before + amount);
    EXPECT_FALSE(UIMgr::IsShowing<MissionPanel>() || IsShowing("task_btn"));
}

}  // namespace
}  // namespace screens
