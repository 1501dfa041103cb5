// The developer switches. They last for the run, and only the switch panel changes them.
#pragma once

#include <map>

#include "framework/base/singleton.h"

namespace devtools {

class MDebugMgr : public SingleClass<MDebugMgr> {
public:
    /// Extra log lines all over the game.
    bool IsOpenComLog = false;
    /// Every customer visits the vending machine.
    bool GoColaTag = false;
    /// The slot the wheel stops on, or -1.
    int LotteryAwardTag = -1;
    /// From 1: diners need no mood to leave a review.
    int GoodEvaNeedMvs = -1;
    /// 1: every pair matches after the meal; from 2: none does.
    int diningMatchTag = -1;
    /// Diners leave halfway, 1: for the toilet; 2: for a second helping.
    int diningHalfWayLeaveTag = -1;
    /// The rating prompt shows whenever asked.
    bool PraiseGuideTag = false;
    /// Every stall payment is doubled.
    bool BuffCusFlyMoneyTag = false;
    /// Every review shows its text.
    bool ShowEvaTag = false;
    /// Off: only the main canvas's own hits count as taps on the interface.
    bool UIOnClickTag = true;
    /// Every high-level customer is of grade 2.
    bool MagicBuff = false;
    /// Stops the one-second refresh event.
    bool DebugTab = false;
    /// Off: customers wait at a stall that has run out.
    bool NoFoodHaveFoodTag = true;
    /// The diners' expression, or -1.
    int targetDiningExpTag = -1;
    /// After the meal, 1: the bar; 2: the toilet.
    int diningEndTag = 0;
    /// Every pair arrives one after the other.
    bool SingleCusTag = false;
    /// Steers pairs to dining line 0, 1 or 2, or -1.
    int testTargetLine = -1;
    /// Everyone arrives at the first spawn point.
    bool cusLineTag = false;
    /// A first arrival opens no catalogue pop-up.
    bool TestLoveMapTag = false;
    /// The idle pause never starts.
    bool OffPauseTag = false;
    /// Couples' moods put in place of their rows', by couple id. The rows stay as they were loaded.
    std::map<int, int> loveMoodValues;

    int LoveMoodValue(int id, int rowValue) const {
        const auto found = loveMoodValues.find(id);
        return found == loveMoodValues.end() ? rowValue : found->second;
    }

    /// No offline income. This one is in the player's record, so it outlasts the run.
    static bool& OffIncomeTag();
};

inline MDebugMgr& Switches() {
    return MDebugMgr::Instance();
}

/// Logs at error level, but only while IsOpenComLog is on.
template <class... Args>
void ComLog(fmt::format_string<Args...> format, Args&&... args) {
    if (Switches().IsOpenComLog) LogError(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace devtools
