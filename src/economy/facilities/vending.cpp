// UIPanelComMgr's vending machine: its goods and its sales.
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/random.h"
#include "framework/base/event_manager.h"
#include "scene/props/cola_machine.h"

namespace economy {
namespace {

// The result points into a record that the list owns, so it must not outlive that record; null
// means no such goods.
ColaItemData* FindGoods(const RecordList<ColaItemData>& list, int itemId) {
    const auto found = std::ranges::find(list, itemId, &ColaItemData::itemId);
    return found == list.end() ? nullptr : found->get();
}

/// Null if the machine is empty.
ColaItemData* DrawByWeight(const RecordList<ColaItemData>& list) {
    // Pairs each stocked record with the weights summed so far. Weights 3 and 5 give 3 and 8, so a
    // draw of 5 passes over the first entry and lands on the second.
    std::vector<std::pair<ColaItemData*, int>> runningWeights;
    int total = 0;
    for (const auto& goods : list) {
        if (goods->goodCount <= 0) continue;
        total += FacilityTables::GetColaMachineItem(goods->itemId)->weight;
        runningWeights.emplace_back(goods.get(), total);
    }
    if (runningWeights.empty()) return nullptr;
    const int draw = Random::Closed(0, total);
    // The last running sum equals `total`, the highest draw, so an entry is found and can be
    // dereferenced unchecked.
    return std::ranges::find_if(runningWeights, [=](const auto& entry) { return entry.second >= draw; })->first;
}

}  // namespace

// Adds records only for rows past the end of the saved list, which keeps the saved stock: with
// three records and five rows, rows 3 and 4 are appended. A free row starts unlocked and filled to
// the machine's level 1 limit, the others locked and empty.
void UIPanelComMgr::InitSingleDataList() {
    const auto& rows = config::ColaMachineItem_DataBase::All();
    RecordList<ColaItemData>& list = ItemDataList();
    for (auto i = std::ssize(list); i < rows.Count(); ++i) {
        const bool isFree = rows[i].itemUnlock == 0;
        const int count = isFree ? GetColaMachine(APPConst::kejId, 1)->maxLimit : 0;
        list.push_back(std::make_shared<ColaItemData>(rows[i].itemId, isFree, count));
    }
    GetColaYield(rows);
}

void UIPanelComMgr::GetColaYield(const config::Array<config::ColaMachineItem_Property>& rows) {
    m_colaYield = m_colaMachineItemNum = 0;
    const RecordList<ColaItemData>& list = ItemDataList();
    // The saved goods and the table rows pair by place.
    for (int i = 0; i < std::min<int>(rows.Count(), static_cast<int>(list.size())); ++i) {
        if (!list[i]->isUnlock) continue;
        m_colaYield += BigInteger(rows[i].sell) * list[i]->goodCount;
        m_colaMachineItemNum += list[i]->goodCount;
    }
}

// A negative value is dropped whole: the old count stays and no event goes out.
void UIPanelComMgr::SetColaMachineItemNum(int value) {
    if (value < 0) return;
    m_colaMachineItemNum = value;
    Events().TriggerEvent(EventKey::StockOutEvent, value);
}

void UIPanelComMgr::SetSingleItemData(const std::shared_ptr<ColaItemData>& data) {
    if (std::ranges::count(ItemDataList(), data) == 0) ItemDataList().push_back(data);
}

// Moves the totals by the difference instead of summing again. `count` isn't clamped, so a caller
// that takes goods out must check the stock first. The worth changes before the count, whose
// setter tells the listeners.
void UIPanelComMgr::AddGoods(ColaItemData& goods, int count) {
    goods.goodCount += count;
    m_colaYield += BigInteger(GetColaMachineItem(goods.itemId)->sell) * count;
    SetColaMachineItemNum(m_colaMachineItemNum + count);
}

int UIPanelComMgr::GetItemCount(int id) {
    const ColaItemData* goods = FindGoods(ItemDataList(), id);
    return goods ? goods->goodCount : -1;
}

bool UIPanelComMgr::ColaItemUnlock(int id) {
    const ColaItemData* goods = FindGoods(ItemDataList(), id);
    return id == -1 || (goods && goods->isUnlock);
}

int UIPanelComMgr::BuyColaItem(int itemId) {
    // Settled before the sale, which may take the last one. An unlisted id counts as -1 and so
    // leads to a draw, just as a sold-out one does.
    const bool hasWanted = GetItemCount(itemId) > 0;
    ColaItemData* goods = hasWanted ? FindGoods(ItemDataList(), itemId) : DrawByWeight(ItemDataList());
    if (!goods) return kBoughtNothing;
    Sell(*goods);
    return hasWanted ? kBoughtWanted : kBoughtOther;
}

void UIPanelComMgr::Sell(ColaItemData& goods) {
    AddGoods(goods, -1);
    const auto price = static_cast<float>(GetColaMachineItem(goods.itemId)->sell);
    // Halves go to the even number: at a factor of 1.5, a price of 5 earns 8 (from 7.5) and a
    // price of 3 earns 4 (from 4.5).
    ColaIncome() += RoundHalfEven<std::int64_t>(price * Wallet().GetAddCoinAllBuff());
    if (const auto machine = scene::ColaMachine::instance) machine->isBuyItem = true;
    Events().TriggerEvent(EventKey::PutOnGoodsBtn);
}

}  // namespace economy
