/*
 * Feeds the stall, area and staff lists from the managers' data. Each page hooks its row callback
 * once in OnWake, then listens for events only while enabled. An update takes the current entries
 * and gives the list their count, after which the list asks for rows by index. A tap on a locked
 * catalogue row comes back through the listener and scrolls that row's list to an entry on sale.
 */
#include "screens/main/data/data_pages.h"

#include "engine/text/text.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "screens/facilities/staff/staff_item.h"
#include "screens/main/data/build_rows.h"

namespace screens {

using namespace economy;
using staff::StaffMgr;

namespace {

constexpr float kScrollSeconds = 0.2f;

/// The place of the last of `ids` that the list holds, or 0.
template <class List>
int LastPlaceOf(const std::vector<int>& ids, const List& list) {
    // Later ids overwrite earlier ones, so the order of `ids` decides: ids 9 and 7 in a list of 5,
    // 7, 9 give place 1, not 2. Ids the list lacks are skipped, and with no match the result is
    // the top row.
    int place = 0;
    for (const int id : ids) {
        const auto found = std::ranges::find(list, id, [](const auto& entry) { return entry->id; });
        if (found != list.end()) place = static_cast<int>(found - list.begin());
    }
    return place;
}

// Hands on a reference, not a copy. ScrollToTargetId compares iterators from separate calls, which
// is valid only if they belong to the same vector.
const std::vector<staff::StaffValues>& Roster() {
    return StaffMgr::Instance().GetStaffList(staff::Role::kAny);
}

}  // namespace

void BuildDataNode::Bind(Fields& fields) {
    BIND(stallSVIF, bAreaSVIF, stallUnLockNum);
}

void BuildDataNode::OnWake() {
    stallSVIF->onRow.Add(this, &BuildDataNode::OnUpdateItem);
    bAreaSVIF->onRow.Add(this, &BuildDataNode::OnUpdateAreaItem);
}

// Both lists are loaded in full here, which makes up for events that passed while the page was
// disabled. The scroll to the top follows, once the lists have their new counts.
void BuildDataNode::OnEnable() {
    Events().RegisterEvent(EventKey::SelectBuildEvent, this, &BuildDataNode::UpdateData);
    Events().RegisterEvent(EventKey::BuildAreaDataUpdate, this, &BuildDataNode::UpdateAreaData);
    Events().RegisterEvent(EventKey::ItemNumUpdate, this, &BuildDataNode::RefreshPrices);
    UpdateData();
    UpdateAreaData();
    stallSVIF->ScrollToTop();
    bAreaSVIF->ScrollToTop();
}

void BuildDataNode::OnDisable() {
    Events().RemoveListening(this);
}

void BuildDataNode::UpdateData() {
    stallDataList = BuildMgr::GetOrderStalls();
    stallSVIF->Init(std::ssize(stallDataList));
    // Init has to come first, as Count() supplies the total: 3 built stalls out of 12 read as
    // 3/12.
    stallUnLockNum->SetText(LanguageMgr::GetTranstion(14, 1) + Format(": {0}/{1}", GetUnLockNum(), stallSVIF->Count()));
}

void BuildDataNode::UpdateAreaData() {
    bAreaList = BuildAreaMgr::Instance().GetOrderArea();
    bAreaSVIF->Init(std::ssize(bAreaList));
}

// A changed item count affects what a row shows but not which entries exist, so the lists already
// held are used again.
void BuildDataNode::RefreshPrices() {
    stallSVIF->Refill();
    bAreaSVIF->Refill();
}

int BuildDataNode::GetUnLockNum() const {
    return static_cast<int>(
        std::ranges::count_if(stallDataList, [](const BuildRef& stall) { return stall->level > 0; }));
}

// `index` refers to the entries counted in the last Init. Replace the list and its count together,
// as UpdateData does, or `at` may throw.
void BuildDataNode::OnUpdateItem(int index, Handle<Node> row) {
    const auto stall = row->Get<BuildDataEle>();
    stall->BindData(*stallDataList.at(index));
    stall->SetOnListener([this](int type) { NoUnlockOnHandle(type); });
}

void BuildDataNode::OnUpdateAreaItem(int index, Handle<Node> row) {
    const auto area = row->Get<BuildAreaEle>();
    area->BindData(*bAreaList.at(index));
    area->SetOnListener([this](int type) { NoUnlockOnHandle(type); });
}

// `type` is the tapped row's own, so only the list it sits in moves.
void BuildDataNode::NoUnlockOnHandle(int type) {
    const std::vector<int> onSale = BuildAreaMgr::Instance().GetCanUnLock(type);
    if (type == StallAreaType) stallSVIF->ScrollToItem(LastPlaceOf(onSale, stallDataList), kScrollSeconds);
    if (type == OtherAreaType) bAreaSVIF->ScrollToItem(LastPlaceOf(onSale, bAreaList), kScrollSeconds);
}

void StaffNode::Bind(Fields& fields) {
    BIND(scrollViewInfinity, staffNumTxt);
}

void StaffNode::OnWake() {
    scrollViewInfinity->onRow.Add(this, &StaffNode::OnUpdateItem);
}

void StaffNode::OnEnable() {
    Events().RegisterEvent(EventKey::StaffDataUpdate, this, &StaffNode::UpdateData);
    UpdateData();
}

void StaffNode::OnDisable() {
    Events().RemoveListening(this);
}

void StaffNode::UpdateData() {
    scrollViewInfinity->Init(std::ssize(Roster()));
    staffNumTxt->SetText(LanguageMgr::GetTranstion(13, 4) +
                         Format(":{0}/{1}", StaffMgr::Instance().GetHaveStaffNum(), scrollViewInfinity->Count()));
}

void StaffNode::OnUpdateItem(int index, Handle<Node> row) {
    row->Get<StaffItem>()->BindData(*Roster().at(index));
}

// A member's place in the roster is also the row index, because OnUpdateItem reads the same roster
// in the same order.
void StaffNode::ScrollToTargetId(int staffId) {
    const auto found = std::ranges::find(Roster(), staffId, [](const auto& member) { return member->data->ID; });
    if (found != Roster().end()) scrollViewInfinity->ScrollToItem(static_cast<int>(found - Roster().begin()));
}

}  // namespace screens
