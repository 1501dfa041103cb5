// A playable record with something in every kind of field, made without any table.
#pragma once

#include "build_settings.h"
#include "framework/save/all_records.h"

namespace framework {

namespace sample {

// Builds a PlayerData in memory, with values that are fixed or follow from the loop counter.
// SampleRecord starts from a blank record, calls AddRestaurant once for each of two chapters, and
// fills the parts that chapters share. The helpers create an entry, or the list it goes in, and
// return a reference into the record, which the caller then fills in place.
template <class T>
T& Append(PerChapter<T>& list) {
    if (!list) list.emplace();
    return *list->emplace_back(std::make_shared<T>());
}

// Puts a new object in place of any that was there, so a reference taken from an earlier call no
// longer leads to the record's part.
template <class T>
T& Make(std::shared_ptr<T>& part) {
    return *(part = std::make_shared<T>());
}

// Appends one entry to each of the lists it touches. They must stay equally long, so that one
// index means the same chapter in all of them.
inline void AddRestaurant(PlayerData& record, int count) {
    auto& builds = Append(record.buildSerDatas);
    auto& areas = Append(record.buildAreaSers);
    auto& furniture = Append(record.areaDatas);
    auto& facilities = Append(record.uIComDataSers);
    auto& roster = Append(record.staffSerDatas);
    auto& reviews = Append(record.commentDatas);
    auto& couples = Append(record.loveDatas);
    auto& catalogue = Append(record.customerSerDatas);
    for (int i = 0; i < count; ++i) {
        // The ids fall as i rises (12000, 11999, 11998), so the order of insertion differs from
        // the sorted order.
        builds.sUserBuildDir[12000 - i] = std::make_shared<BuildDataModel>(1, 12000 - i, 2, i, 0, 3);
        // Groups of five: i = 7 becomes member 2 of group 1.
        builds.sBuildCommbo[i / 5].push_back(std::make_shared<BuildComModel>(i % 5, 1));
        // From i = 9 on the same nine keys are written again, so these maps stop growing, while
        // the furniture lists below go on.
        areas.sBuildAreaUnlockDic[i % 9] = std::make_shared<BuildAreadInfo>(i % 9, true, -1, 0);
        areas.sBuildAreaMash[i % 9] = true;
        areas.areaCanUnlock_[1] = {12001, 12002};
        furniture.areaDic[i % 9].push_back(std::make_shared<ChairEff>(2, 3, 0.25f));
        facilities.datas[i % 15] = std::make_shared<UIData>(1, 2, 3, 4);
        facilities.mDatas[{22000, i, 3}] = std::make_shared<UIData>(5);
        reviews.comments.push_back(std::make_shared<CommentModel>(i, 0, SavedArray<int>{4, i}, true));
        // Odd comments hold a nested array and even ones the flat {4, i}, so both shapes occur.
        if (i % 2) reviews.comments.back()->param = SavedArray<SavedArray<int>>{{3, 1}, {3, 2}};
        catalogue.newCnIds.push_back({i, 1});
        // What follows is added for every third i: a count of 100 gives 34 of each.
        if (i % 3) continue;
        facilities.singleItems.push_back(std::make_shared<ColaItemData>(i, true, 20));
        roster.sStaffs.push_back(std::make_shared<StaffModel>(i, 1));
        couples.dataList.push_back(std::make_shared<LoveTypeModel>(i, true, false, true));
    }
    // The keys are out of order, and the amounts include one beyond 64 bits and a negative one.
    Append(record.itemSerDatas).itemProps = {{4, 30}, {1, BigInteger::Pow(10, 30)}, {2, INT32_MIN}};
    Append(record.staffDatas).staffDatas[3] = 5'000'000'000;
    Append(record.missionSerDatas).totalItemNum[1] = -7;
    // These two entries keep their default contents.
    Append(record.collectBoxDatas);
    Append(record.publicizeSerDatas);
}

}  // namespace sample

/// `count` of most things in each chapter: 100 is about a finished game.
inline std::shared_ptr<PlayerData> SampleRecord(int count) {
    using sample::Make;
    auto made = std::make_shared<PlayerData>(PlayerData::Blank());
    PlayerData& record = *made;
    // The 89 ticks are a fraction of a second that would be lost if the time were cut to whole
    // seconds.
    record.playerOfflineTime = {DateTime::Of(2027, 3, 4, 5, 6, 7).ticks + 89, DateTime::Kind::Local};
    record.gameVersion = build::kVersion;
    record.curChapterID = 1;
    record.language = DeviceLanguage::Thai;
    record.offlineDic.emplace().Add(2, record.playerOfflineTime);
    sample::AddRestaurant(record, count);
    sample::AddRestaurant(record, count);
    Make(record.bubbleSerData).sNewCusGTStallDic[1] = {1, 2, 3, 4};
    Make(record.fashSerData).sFashData[1][2] = 3;
    Make(record.cubeSerData);
    Make(record.gameComSettingSer);
    Make(record.guideSer) = {.sCurGuideId = 2, .sCloseGuide = true, .isInit = false, .sGuideIds = std::vector{0, 1, 2}};
    Make(record.mapSerData).mapDatas = {std::make_shared<MapItemData>(true, 0, 1)};
    Make(record.playerInfo) = {.playerIcons = {std::make_shared<PlayerIconData>(1)}, .name = "Zoë 小厨"};
    Make(record.buffDataSer).buffDatas = {std::make_shared<BuffData>(1'900'000'000, 0.5f)};
    Make(record.rankAward).awards = {std::make_shared<RankAwardData>(2, 3, 50)};
    Make(record.praiseGuideData);
    auto& rivals = Make(record.robotDatas).robots;
    for (int id = 1; id <= count; ++id) rivals.push_back(std::make_shared<RobotData>(id, 1, id * 10, "Rival"));
    return made;
}

}  // namespace framework
