#include "services/offline/offline_income.h"

#include "config/tables/offers.h"
#include "engine/core/parse.h"
#include "framework/language/language_mgr.h"

namespace services {

std::int64_t OfflineIncome(int minutes, std::int64_t incomePerMinute, float coupleBonus, int chapter) {
    const auto rules = config::OffLineMan_DataBase::GetPropertyByID(1);
    const config::Floats& rates = chapter == 1 ? rules->IncomePro : rules->IncomePro2;
    const int firstStretch = rules->Time[0];
    const float bonus = 1 + coupleBonus;
    const auto nearest = RoundHalfEven<std::int64_t>;

    // The products are single precision, so their order matters to the last coin.
    if (minutes <= firstStretch) {
        return nearest(rates[0] * static_cast<float>(incomePerMinute) * bonus * static_cast<float>(minutes));
    }
    const auto earnedIn = [&](int stretch) { return (BigInteger(incomePerMinute) * stretch).ToFloat(); };
    const BigInteger first = nearest(rates[0] * earnedIn(firstStretch) * bonus);
    return (first + nearest(bonus * (rates[1] * earnedIn(minutes - firstStretch)))).ToInt64();
}

std::string OfflineTimeText(int minutes) {
    const auto part = [](int number, int unit) {
        return Format(" <color=#519F87>{0}</color> {1}", number, Trim(LanguageMgr::GetTranstion(1, unit)));
    };
    return (minutes < 60 ? "" : part(minutes / 60, 2)) + part(minutes % 60, 3);
}

}  // namespace services
