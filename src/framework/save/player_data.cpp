#include "framework/save/player_data.h"

#include "framework/numbers/time_help.h"
#include "framework/save/all_records.h"
#include "framework/startup/scene_change_mgr.h"

namespace framework {

namespace {

/// What a chapter's new record holds beyond its defaults.
void Seed(auto& /*record*/, int /*chapter*/) {}

template <class T>
T& OfChapter(PerChapter<T>& list, int chapter) {
    if (!list) list.emplace();
    while (std::ssize(*list) < chapter) {
        auto record = std::make_shared<T>();
        Seed(*record, static_cast<int>(list->size()) + 1);
        list->push_back(std::move(record));
    }
    return *(*list)[chapter - 1];
}

}  // namespace

int PlayerData::Resolve(int chapter) const {
    if (chapter == -1) chapter = curChapterID;
    if (chapter < SceneChangeMgr::minChapterNum || chapter > SceneChangeMgr::maxChapterNum) {
        Fail("there is no chapter {}", chapter);
    }
    return chapter;
}

StaffSerData& PlayerData::GetStaffSerData(int chapter) {
    return OfChapter(staffSerDatas, Resolve(chapter));
}

BuildSerData& PlayerData::GetBuildSerData(int chapter) {
    return OfChapter(buildSerDatas, Resolve(chapter));
}

AreaData& PlayerData::GetAreaData(int chapter) {
    return OfChapter(areaDatas, Resolve(chapter));
}

StaffData& PlayerData::GetStaffData(int chapter) {
    return OfChapter(staffDatas, Resolve(chapter));
}

CollectBoxData& PlayerData::GetCollectBoxData(int chapter) {
    return OfChapter(collectBoxDatas, Resolve(chapter));
}

UIComDataSer& PlayerData::GetUIComDataSer(int chapter) {
    return OfChapter(uIComDataSers, Resolve(chapter));
}

CommentDataSer& PlayerData::GetCommentDataSer(int chapter) {
    return OfChapter(commentDatas, Resolve(chapter));
}

LoveData& PlayerData::GetLoveData(int chapter) {
    return OfChapter(loveDatas, Resolve(chapter));
}

CustomerSerData& PlayerData::GetCustomerSerData(int chapter) {
    return OfChapter(customerSerDatas, Resolve(chapter));
}

PublicizeSerData& PlayerData::GetPublicizeSerData(int chapter) {
    return OfChapter(publicizeSerDatas, Resolve(chapter));
}

PraiseGuideData& PlayerData::GetPraiseGuideData() {
    if (!praiseGuideData) praiseGuideData = std::make_shared<PraiseGuideData>();
    return *praiseGuideData;
}

std::vector<int>& PlayerData::GetListByComDic(int id) {
    if (!commonDic) commonDic.emplace();
    return (*commonDic)[id];
}

void PlayerData::AddItem(ItemSerData& itemSerData, int id, int num) {
    BigInteger& amount = itemSerData.itemProps[id];
    amount = std::max<BigInteger>(amount + num, 0);
}

DateTime PlayerData::GetCurChapterOfflineTime(int chapter) {
    // A record from before there were chapters has only the one stamp.
    if (!offlineDic) offlineDic.emplace().Add(1, playerOfflineTime);
    offlineDic->Add(Resolve(chapter), TimeHelp::GetNowTime());
    return offlineDic->at(Resolve(chapter));
}

void PlayerData::SaveOfflineTime(int chapter) {
    if (!offlineDic) offlineDic.emplace();
    playerOfflineTime = (*offlineDic)[Resolve(chapter)] = TimeHelp::GetNowTime();
}

}  // namespace framework
