// The bonuses on income and speed: those of the chapter's collected couples, and timed boosts from rewards.
#pragma once

#include "config/tables/activities.h"
#include "framework/base/singleton.h"
#include "framework/save/records/wallet.h"

namespace economy {

class LoveMapAttribute : public SingleClass<LoveMapAttribute> {
public:
    using Couple = config::LoveMap_Property;
    /// The one bonus that a couple gives.
    enum Bonus : int { None = -1, StallIncome, GlobalIncome, BarIncome, ServingTime, OfflineIncome };

    void Init() override;
    /// Forgets every couple, and starts again from the timed boosts and the permanent bonus.
    void CleanerBuffAtChangeChapter();

    static Bonus GetIndex(const Couple& row);
    /// As the player reads them, by Bonus: percentages, and the time in seconds.
    static std::array<float, 5> GetBuffs(const Couple& row);
    /// Adds the couple's bonus once: when it is collected, and again when it is activated.
    void UpgradeAttribute(const Couple& row) { AddBonus(row, 1); }
    void InitAttribute(const Couple& row, bool isActive) { AddBonus(row, isActive ? 2 : 1); }
    void SetSingleStallAttribute(const Couple& row, int multiply);
    /// Empty for a couple without a bonus.
    static std::string GetDescribe(const Couple& row, bool isActive);
    static std::string GetYieldDescribe(int index, std::string buildName, const std::string& income, const Couple& row);

    /// Saved with the record. The same object counts only once.
    void AddGlobeBuff(const std::shared_ptr<BuffData>& data);
    /// Until the next chapter entry.
    void AddGlobeBuff(float buff) { globalBuff += buff; }
    /// Ends the boosts whose time is up. Once a second.
    void ClearBuff();

    float GetStallIncreaseRate(int stallId) const { return stallBuffDic.Get(stallId); }
    float GetStallBuff(int stallId) const { return 1 + globalBuff + GetStallIncreaseRate(stallId); }
    float GetBarBuff() const { return 1 + barIncome + globalBuff; }

    /// Extra rates, where 0.05 is 5 %: on every sale, at the bar, and on income while away.
    float globalBuff = 0;
    float barIncome = 0;
    float offline = 0;
    /// Seconds off every stall's serving time.
    float time = 0;

private:
    void InitBuff();
    void AddBonus(const Couple& row, int times);

    OrderedMap<int, float> stallBuffDic;
};

}  // namespace economy
