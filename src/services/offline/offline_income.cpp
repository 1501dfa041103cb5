/*
 * Turns minutes away into coins, and into the text that tells the player how long it was. The
 * rates and the length of the first stretch come from one config row, and the chapter picks which
 * pair of rates applies.
 */
#include "services/offline/offline_income.h"

#include "config/tables/offers.h"
#include "engine/core/parse.h"
#include "framework/language/language_mgr.h"

namespace services {

const config::Floats& GetOfflineFactorByChapter(int chapterId) {
    const auto rules = config::OffLineMan_DataBase::GetPropertyByID(1);
    // Chapter 1 has its own rates, and the other chapters share a set.
    return chapterId == 1 ? rules->IncomePro : rules->IncomePro2;
}

std::int64_t OfflineIncome(int minutes, std::int64_t incomePerMinute, float coupleBonus, int chapter) {
    const auto rules = config::OffLineMan_DataBase::GetPropertyByID(1);
    const config::Floats& rates = GetOfflineFactorByChapter(chapter);
    const int firstStretch = rules->Time[0];
    const float bonus = 1 + coupleBonus;
    const auto nearest = RoundHalfEven<std::int64_t>;

    // The products are single precision, so their order matters to the last coin.
    if (minutes <= firstStretch) {
        return nearest(rates[0] * static_cast<float>(incomePerMinute) * bonus * static_cast<float>(minutes));
    }
    const auto earnedIn = [&](int stretch) { return (BigInteger(incomePerMinute) * stretch).ToFloat(); };
    // With 100 coins a minute, a first stretch of 60 minutes, rates of 0.5 and 0.2 and no bonus,
    // 90 minutes pay 3000 + 600 = 3600. Each part is rounded before they are added.
    const BigInteger first = nearest(rates[0] * earnedIn(firstStretch) * bonus);
    return (first + nearest(bonus * (rates[1] * earnedIn(minutes - firstStretch)))).ToInt64();
}

std::string OfflineTimeText(int minutes) {
    const auto unit = [](int index) { return std::string(Trim(LanguageMgr::GetTranstion(1, index))); };
    if (minutes < 60) return Format(" <color=#519F87>{0}</color> {1}", minutes, unit(3));
    // 125 minutes give 2 and 5, and exactly 60 give 1 and 0.
    return Format(" <color=#519F87>{0}</color> {1} <color=#519F87>{2}</color> {3}", minutes / 60, unit(2), minutes % 60,
                  unit(3));
}

}  // namespace services
