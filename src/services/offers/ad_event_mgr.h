// Each chapter's carnival in this run, and the result that waits for a clear screen. Nothing here is saved.
#pragma once

#include "engine/core/ordered_map.h"
#include "framework/base/singleton.h"

namespace services {

struct CarnivalSerData {
    bool isJoin = false;
    /// The good reviews to reach; -1 until drawn.
    int requireGreatNum = -1;
    float awardRatio = 0;
    /// Seconds.
    int durTime = 0;
    int curGetGreat = 0;
    int curRank = 0;
    bool isCanGetAward = false;
};

class AdEventMgr : public SingleClass<AdEventMgr> {
public:
    void Init() override { CarnivalSettingTag = false; }
    /// Entering a chapter leaves every carnival.
    void ResetData();

    /// -1 is the current chapter.
    CarnivalSerData& GetCarnivalSerData(int chapter = -1);
    /// The button that opens the carnival's panel leaves word here of how to tell it that the player has joined.
    void SetCarnivalItem(Owner item, Action joinActivity);
    void JoinCarnival() const { onJoin.Raise(); }
    /// Ranks the joined carnival and shows the result.
    void FinishCarnival();
    /// 1 to 199.
    static int CarnivalRank(int goodReviews, int requireGreatNum);

    /// Now, or when the screen is next clear.
    void ShowCarnivalSettingPanel();
    /// True if a waiting result was shown.
    bool CheckCarnivalSettingShow();

    /// The result is waiting.
    bool CarnivalSettingTag = false;

private:
    OrderedMap<int, CarnivalSerData> carnivalSerDatas;
    Signal<> onJoin;
};

}  // namespace services
