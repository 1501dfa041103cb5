// The root of everything that is saved. The classes it holds are in records/; include the ones you use.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/graph/saved.h"
#include "framework/language/device_language.h"
#include "namespaces.h"

namespace framework {

struct AreaData;
struct BubbleSerData;
struct BuffDataSer;
struct BuildAreaSer;
struct BuildSerData;
struct CollectBoxData;
struct CommentDataSer;
struct CubeSerData;
struct CustomerSerData;
struct FashSerData;
struct GameComSettingSer;
struct GuideSer;
struct ItemSerData;
struct LoveData;
struct MapSerData;
struct MissionSerData;
struct PlayerInfo;
struct PraiseGuideData;
struct PublicizeSerData;
struct RankAwardDataSer;
struct RobotDataSer;
struct StaffData;
struct StaffSerData;
struct UIComDataSer;

/// Element i belongs to chapter i + 1. Null until an accessor first asks.
template <class T>
using PerChapter = std::optional<RecordList<T>>;

class PlayerData {
public:
    struct Blank {};

    static constexpr int kBenefitUses = 3;

    /// A new game. Needs the tables.
    PlayerData();
    /// Nothing but zeros and nulls, to read a file into.
    explicit PlayerData(Blank) {}

    // The parts of a new game that aren't kept per chapter, each made fresh.
    void InitBubbleData();
    void InitCubeSerData();
    void InitFashSerData();
    void InitGameComSettingSer();
    void InitGuideSer();
    void InitMapSerData();
    void InitPlayerInfo();
    /// The player's info first, then the rivals.
    void InitRobotDatas();
    void InitBuffData();
    void InitRankAward();
    void InitPraiseData();

    /// Each takes a chapter, or -1 for the current one, and makes what is missing. The result is good for the whole
    /// run. Another chapter's wallet is first given this chapter's diamonds, which the chapters share.
    ItemSerData& GetItemSerDatas(int chapter = -1);
    StaffSerData& GetStaffSerData(int chapter = -1);
    BuildAreaSer& GetBuildAreaSers(int chapter = -1);
    BuildSerData& GetBuildSerData(int chapter = -1);
    AreaData& GetAreaData(int chapter = -1);
    StaffData& GetStaffData(int chapter = -1);
    CollectBoxData& GetCollectBoxData(int chapter = -1);
    MissionSerData& GetMissionSerData(int chapter = -1);
    UIComDataSer& GetUIComDataSer(int chapter = -1);
    CommentDataSer& GetCommentDataSer(int chapter = -1);
    LoveData& GetLoveData(int chapter = -1);
    CustomerSerData& GetCustomerSerData(int chapter = -1);
    PublicizeSerData& GetPublicizeSerData(int chapter = -1);

    PraiseGuideData& GetPraiseGuideData();
    std::vector<int>& GetListByComDic(int id);
    /// Never leaves an amount below 0.
    static void AddItem(ItemSerData& itemSerData, int id, int num);

    /// When the chapter was last left; now, if it never was.
    DateTime GetCurChapterOfflineTime(int chapter = -1);
    /// Stamps the chapter as left now.
    void SaveOfflineTime(int chapter = -1);

    /// Offline income counts from here.
    DateTime playerOfflineTime;
    std::optional<std::string> gameVersion;
    int curChapterID = 0;
    PerChapter<ItemSerData> itemSerDatas;
    std::shared_ptr<BubbleSerData> bubbleSerData;
    PerChapter<StaffSerData> staffSerDatas;
    PerChapter<BuildAreaSer> buildAreaSers;
    PerChapter<BuildSerData> buildSerDatas;
    PerChapter<AreaData> areaDatas;
    std::shared_ptr<CubeSerData> cubeSerData;
    std::shared_ptr<FashSerData> fashSerData;
    std::shared_ptr<GameComSettingSer> gameComSettingSer;
    std::shared_ptr<GuideSer> guideSer;
    /// Music and sound effects switched off.
    bool isCloseBG = false;
    bool IsCloseEff = false;
    PerChapter<StaffData> staffDatas;
    PerChapter<CollectBoxData> collectBoxDatas;
    PerChapter<MissionSerData> missionSerDatas;
    PerChapter<UIComDataSer> uIComDataSers;
    std::shared_ptr<MapSerData> mapSerData;
    PerChapter<CommentDataSer> commentDatas;
    PerChapter<LoveData> loveDatas;
    PerChapter<CustomerSerData> customerSerDatas;
    PerChapter<PublicizeSerData> publicizeSerDatas;
    std::shared_ptr<RobotDataSer> robotDatas;
    std::shared_ptr<PlayerInfo> playerInfo;
    std::shared_ptr<BuffDataSer> buffDataSer;
    std::shared_ptr<RankAwardDataSer> rankAward;
    std::shared_ptr<PraiseGuideData> praiseGuideData;
    /// The rank at the previous carnival.
    int lastRankNum = 0;
    bool isFirstEnterGame = false;
    bool isFirstName = false;
    /// Of the random player names.
    DeviceLanguage language{};
    /// The figures last reported to analytics, and (init...) those at the end of the tutorial.
    int RBIPower = 0;
    int initPower = 0;
    float starLevelNum = 0;
    int starNum = 0;
    int initNum = 0;
    /// By offer id.
    OrderedMap<int, int> watchAdNums;
    int useBenefitTimes = 0;
    /// A developer switch: no offline income.
    bool offIncomeTag = false;
    std::optional<OrderedMap<int, std::vector<int>>> commonDic;
    /// Minutes played today.
    int onlineTime = 0;
    /// The capsule machine's next free draw, in seconds since 1970.
    std::int64_t nextGetAwardTime = 0;
    std::optional<OrderedMap<int, DateTime>> offlineDic;

    SAVED_FIELDS("Orvane.PlayerData", playerOfflineTime, gameVersion, curChapterID, itemSerDatas, bubbleSerData,
                 staffSerDatas, buildAreaSers, buildSerDatas, areaDatas, cubeSerData, fashSerData, gameComSettingSer,
                 guideSer, isCloseBG, IsCloseEff, staffDatas, collectBoxDatas, missionSerDatas, uIComDataSers,
                 mapSerData, commentDatas, loveDatas, customerSerDatas, publicizeSerDatas, robotDatas, playerInfo,
                 buffDataSer, rankAward, praiseGuideData, lastRankNum, isFirstEnterGame, isFirstName, language,
                 RBIPower, initPower, starLevelNum, starNum, initNum, watchAdNums, useBenefitTimes, offIncomeTag,
                 commonDic, onlineTime, nextGetAwardTime, offlineDic)

private:
    int Resolve(int chapter) const;
};

}  // namespace framework
