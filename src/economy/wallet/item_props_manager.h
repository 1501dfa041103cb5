// The wallet: the current chapter's coins, stars and cook power, the diamonds both chapters share, and the boosts on
// income.
#pragma once

#include <span>

#include "economy/ids.h"
#include "engine/core/service.h"
#include "framework/save/records/wallet.h"

namespace economy {

struct AwardData {
    int id = 0;
    std::int64_t num = 0;
};

class ItemPropsManager {
public:
    static ItemPropsManager& Intance() { return Service<ItemPropsManager>(); }

    /// -1 is the current chapter. Call it before the new chapter becomes current: that is what carries the diamonds.
    void ChangeChapter(int chapterId);

    BigInteger GetItemNum(int id) const { return items->itemProps.Get(id); }
    /// Never leaves less than 0.
    void AddItem(int id, BigInteger num, bool isFlyAni = false, bool isHaveBuff = false);
    void AddAward(std::span<const AwardData> awards);
    /// Pays if the balance allows. If not, nothing changes and the player is told.
    bool CoseItem(int id, const BigInteger& num, bool isNote = true);
    bool CostCurrency(const BigInteger& coinNum, CurrencyType coinType) { return CoseItem(coinType, coinNum); }
    /// These two tell nobody.
    void SetNumItem(int id, const BigInteger& num) { items->itemProps[id] = num; }
    void AddCoin(int id, const BigInteger& num);
    static BigInteger GetCurChapterInfo(int chapterId, int key);

    /// The rating, 0 to 5.
    float StarNum() const;
    static float GetCurChapterStar(int chapterId);
    int GetMaxStarNum() const;

    /// The power budget, with the super cooks' bonus.
    int GetMaxPower() const;
    /// Sums the kitchen and the cooks afresh.
    void InitPower(int chapterId);
    /// Books power as used, if the budget allows.
    void AddUserPower(int value);

    /// The factor from offers and the wheel: 1 without any.
    float GetAdIncomeBuff() const;
    /// That, plus the bonus on every sale. A stall or the bar adds its own rate on top.
    float GetAddCoinAllBuff() const { return GetAdIncomeBuff() + GetAllCoinBuff(); }
    float GetAllCoinBuff() const;
    float GetLoveMapStllBuff(int stallId) const;
    float GetLoveMapBtBuff() const;

    /// The wheel's boost: `value` percent for `time` seconds.
    void SetTurnBuff(int value, int time);
    int ResetTurnTableBuff() { return turntableBuff = 0; }
    int GetTurnTableBuff() const { return turntableBuff; }

private:
    std::shared_ptr<ItemSerData> items = std::make_shared<ItemSerData>();
    int turntableBuff = 0;
};

inline ItemPropsManager& Wallet() {
    return ItemPropsManager::Intance();
}

}  // namespace economy
