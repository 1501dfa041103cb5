// Decides which upgrade has the gift box: one that the player has saved half of, but not nine tenths, three times a
// day.
#pragma once

#include "engine/core/big_integer.h"
#include "framework/base/singleton.h"

namespace screens {

/// Names one upgrade button.
struct BenefitModel {
    /// In the current chapter.
    static BenefitModel Here(int id, int index = -1);

    bool operator==(const BenefitModel&) const = default;
    void Reset() { *this = {}; }

    int chapterId = -1;
    /// The building.
    int id = -1;
    /// Its place in the panel, or -1 if the panel has only one.
    int index = -1;
};

class BenefitMgr : public SingleClass<BenefitMgr> {
public:
    static constexpr int kUsesPerDay = 3;

    void Init() override;
    /// Whether this slot shows the box. The first to qualify keeps it until the coins leave its band; `isReset` has
    /// the keeper judged again, at its new price. `condition` is whatever else the upgrade needs.
    bool IsShowBenefitObj(const BigInteger& price, const BenefitModel& slot, bool condition, bool isReset);
    /// The daily refill.
    void ResetData();
    /// Starts the pause after a use.
    void RecordTime();

    static int remainTimes();
    /// The first restaurant has ten stalls.
    bool stallCondition();
    /// The pause is over.
    bool timeCondition() const;

private:
    bool Claim(const BigInteger& price, const BenefitModel& slot, bool condition);

    bool m_condition = false;
    bool isShow = false;
    BenefitModel model;
    BigInteger needMoney;
    std::int64_t lastTime = 0;
    /// The least pause between uses, in seconds.
    int timeInterval = 0;
};

}  // namespace screens
