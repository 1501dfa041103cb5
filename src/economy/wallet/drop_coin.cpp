/*
 * Turns a picked-up coin into money: coinNum times 30 goes to the wallet, so the default of 10
 * pays 300.
 */
#include "economy/wallet/drop_coin.h"

#include "economy/wallet/item_props_manager.h"
#include "engine/world/fields.h"
#include "framework/assets/pool_mgr.h"

namespace economy {

void DropCoin::Bind(Fields& fields) {
    BIND(coinNum);
}

void DropCoin::PackUpCoin() {
    constexpr int kCoinsEach = 30;
    Wallet().AddItem(CurrencyType::Coin, BigInteger(coinNum) * kCoinsEach);
    PoolMgr::Instance().DespawnOne(node);
}

}  // namespace economy
