// A new game past its tutorial, with ways to spend and to listen to the event bus.
#pragma once

#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/base/event_manager.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "support/game_test.h"

namespace economy {

using namespace APPConst;
using testing::ElementsAre;
using testing::IsEmpty;

/// The keys raised while it exists.
class EventLog : public Object {
public:
    // The handlers keep a pointer to this log, so it must stay at the address where it was built.
    // Payloads are ignored; only the key and its position in the sequence are recorded.
    EventLog(std::initializer_list<EventKey> keys) {
        for (const EventKey key : keys) {
            Events().RegisterEvent(key, this, [this, key](const Payload&) { heard.push_back(key); });
        }
    }

    // Hands over the keys and leaves the list empty, so each call covers what was raised since the
    // one before.
    std::vector<EventKey> Take() { return std::exchange(heard, {}); }

private:
    std::vector<EventKey> heard;
};

class EconomyTest : public drive::GameTest {
protected:
    // Saved as well as set, so the stored guide state agrees with the one in memory.
    EconomyTest() {
        screens::GuideMgr::Instance().isCloseGuide = true;
        screens::GuideMgr::Instance().SaveData();
    }

    static BuildAreaMgr& Areas() { return BuildAreaMgr::Instance(); }
    static BigInteger Coins() { return Wallet().GetItemNum(CurrencyType::Coin); }
    // Replaces the balance rather than adding to it.
    static void GetRich(int currency = CurrencyType::Coin) { Wallet().SetNumItem(currency, BigInteger::Pow(10, 30)); }
    // Grants one upgrade at a time, so each level's side effects happen. It can only raise: an id
    // already at the level is left alone.
    static void RaiseFoodTo(int id, int level) {
        while (Facilities().GetLevel(id) < level) FoodUpgrade(id).Grant();
    }
};

}  // namespace economy
