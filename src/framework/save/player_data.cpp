/*
 * Builds the record of a new game and hands out its parts. An accessor for a chapter's part has
 * Resolve turn the argument into a valid chapter, then has OfChapter lengthen that part's list as
 * far as needed, seeding new entries where a Seed overload exists. The constructor goes through
 * the same accessors, so a new game and a later request fill a chapter alike. The Init methods
 * instead replace their part with a fresh one whenever they run.
 */
#include "framework/save/player_data.h"

#include "framework/numbers/time_help.h"
#include "framework/save/all_records.h"
#include "framework/save/new_records.h"
#include "framework/startup/scene_change_mgr.h"

namespace framework {

namespace {

constexpr int kDiamonds = 4;

// Makes every chapter up to the one asked for: with one entry present, asking for chapter 3 seeds
// and adds 2 and 3. The list holds shared pointers, so references handed out earlier survive its
// growth.
template <class T>
T& OfChapter(PerChapter<T>& list, int chapter) {
    if (!list) list.emplace();
    while (std::ssize(*list) < chapter) {
        auto record = std::make_shared<T>();
        // Checked at compile time: a type without a matching Seed keeps its defaults. Should the
        // declarations in new_records.h go missing, the parts would stay unseeded without any
        // error.
        if constexpr (requires { Seed(*record, 1); }) Seed(*record, static_cast<int>(list->size()) + 1);
        list->push_back(std::move(record));
    }
    return *(*list)[chapter - 1];
}

}  // namespace

// curChapterID has to be set before the body runs, because the accessors called there resolve -1
// to it. The interface, comment, love, customer and publicize parts are left to their first
// request.
PlayerData::PlayerData()
    : playerOfflineTime(DateTime::Now()),
      curChapterID(1),
      isFirstEnterGame(true),
      isFirstName(true),
      language(CurrentDeviceLanguage()),
      useBenefitTimes(kBenefitUses) {
    GetItemSerDatas();
    InitBubbleData();
    GetStaffSerData();
    GetBuildAreaSers();
    GetBuildSerData();
    GetAreaData();
    InitCubeSerData();
    InitFashSerData();
    InitGameComSettingSer();
    InitGuideSer();
    GetStaffData();
    GetCollectBoxData();
    GetMissionSerData();
    InitMapSerData();
    InitRobotDatas();
    InitBuffData();
    InitRankAward();
    InitPraiseData();
}

void PlayerData::InitBubbleData() {
    bubbleSerData = std::make_shared<BubbleSerData>();
}

void PlayerData::InitCubeSerData() {
    cubeSerData = std::make_shared<CubeSerData>();
}

void PlayerData::InitFashSerData() {
    fashSerData = std::make_shared<FashSerData>();
}

void PlayerData::InitGameComSettingSer() {
    gameComSettingSer = std::make_shared<GameComSettingSer>();
}

void PlayerData::InitGuideSer() {
    guideSer = std::make_shared<GuideSer>();
}

void PlayerData::InitMapSerData() {
    mapSerData = std::make_shared<MapSerData>();
}

void PlayerData::InitPlayerInfo() {
    playerInfo = std::make_shared<PlayerInfo>(NewPlayerInfo(curChapterID));
}

// Replaces the player's info as well, because the rivals take their avatars from it.
void PlayerData::InitRobotDatas() {
    InitPlayerInfo();
    robotDatas = std::make_shared<RobotDataSer>(NewRivals(*playerInfo));
}

void PlayerData::InitBuffData() {
    buffDataSer = std::make_shared<BuffDataSer>();
}

void PlayerData::InitRankAward() {
    rankAward = std::make_shared<RankAwardDataSer>();
}

void PlayerData::InitPraiseData() {
    praiseGuideData = std::make_shared<PraiseGuideData>();
}

// The current chapter is put in before the range check, so a bad curChapterID fails too.
int PlayerData::Resolve(int chapter) const {
    if (chapter == -1) chapter = curChapterID;
    if (chapter < SceneChangeMgr::minChapterNum || chapter > SceneChangeMgr::maxChapterNum) {
        Fail("there is no chapter {}", chapter);
    }
    return chapter;
}

ItemSerData& PlayerData::GetItemSerDatas(int chapter) {
    ItemSerData& wallet = OfChapter(itemSerDatas, Resolve(chapter));
    // With 50 diamonds in the current chapter, asking for another chapter's wallet sets its
    // diamonds to 50. Change diamonds only in the current wallet, as a change made in another is
    // overwritten at the next request. The inner call asks for the current chapter, so it goes no
    // deeper.
    if (Resolve(chapter) != curChapterID) wallet.itemProps[kDiamonds] = GetItemSerDatas().itemProps.Get(kDiamonds);
    return wallet;
}

BuildAreaSer& PlayerData::GetBuildAreaSers(int chapter) {
    return OfChapter(buildAreaSers, Resolve(chapter));
}

MissionSerData& PlayerData::GetMissionSerData(int chapter) {
    return OfChapter(missionSerDatas, Resolve(chapter));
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

// A negative num takes away: 5 and -8 leave 0. Being static, it also serves Seed, whose wallet
// isn't in a record yet.
void PlayerData::AddItem(ItemSerData& itemSerData, int id, int num) {
    BigInteger& amount = itemSerData.itemProps[id];
    amount = std::max<BigInteger>(amount + num, 0);
}

DateTime PlayerData::GetCurChapterOfflineTime(int chapter) {
    // A record from before there were chapters has only the one stamp.
    if (!offlineDic) offlineDic.emplace().Add(1, playerOfflineTime);
    // Relies on Add leaving an existing stamp alone. A chapter never left is stamped now, and
    // later calls return that same time until SaveOfflineTime replaces it.
    offlineDic->Add(Resolve(chapter), TimeHelp::GetNowTime());
    return offlineDic->at(Resolve(chapter));
}

void PlayerData::SaveOfflineTime(int chapter) {
    if (!offlineDic) offlineDic.emplace();
    // One clock reading goes to both, so playerOfflineTime follows whichever chapter was stamped
    // last.
    playerOfflineTime = (*offlineDic)[Resolve(chapter)] = TimeHelp::GetNowTime();
}

}  // namespace framework
