/*
 * Keeps the chapter's customer variants and tracks which are unlocked, new or last unlocked.
 * InitData rebuilds the list and empties the pool, so it has to run before UpdateUnlockData or
 * UpdateReadyData fills the pool again. The pool holds the same CustomerModel objects as the list,
 * while the marks sit in the save record as {id, index} pairs. RemoveNewCnId turns a new mark into
 * a last-unlocked one, and the red dots are refreshed as those come and go. Pop-ups wait in the
 * shared Catalogue until CheckMapInfoPanel runs on the main screen.
 */
#include "customers/catalogue/customer_logic.h"

#include "activities/couples/new_hand_book_panel.h"
#include "config/tables/activities.h"
#include "customers/customer_nor.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/animation/skeleton_help.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_common_util.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/customers.h"
#include "framework/save/records/profile.h"
#include "services/offers/ad_event_mgr.h"

namespace customers::CustomerLogic {

using namespace config;
using economy::BuildMgr;

namespace {

struct Catalogue {
    int chapter = kCurrentChapter;
    CustomerModels customerModels, unlockNewCNs;
    std::map<std::string, AssetRef<SkeletonData>> SkeleDir;
    /// The pop-ups that wait. The variant is kept rather than the customer, whose figure may be reused by then.
    CustomerModelPtr cn;
    // CustomerSpecial id of the waiting guest. The two fields below are handed to its card when
    // that opens.
    std::optional<int> csp;
    Handle<Node> guestFigure;
    std::function<bool()> guestIsLeaving;
    bool IsOpenCusDebug = false;
};

Catalogue& State() {
    return Service<Catalogue>();
}

using Marks = std::vector<SavedArray<int>>;

int FindMark(const Marks& marks, int id, int index) {
    const auto found = std::ranges::find(marks, SavedArray<int>{id, index});
    return found == marks.end() ? -1 : static_cast<int>(found - marks.begin());
}

// Keeps a pair from being listed twice. AddLuCnId relies on the result to refresh the red dots
// only on a real change.
bool AddMark(Marks& marks, int id, int index) {
    if (FindMark(marks, id, index) != -1) return false;
    marks.push_back({id, index});
    return true;
}

// True only if the mark was there, which stops RemoveNewCnId from giving a last-unlocked mark to a
// variant that wasn't new.
bool RemoveMark(Marks& marks, int id, int index) {
    return std::erase(marks, SavedArray<int>{id, index}) > 0;
}

CustomerModelPtr FindVariant(const CustomerModels& models, int id, int index) {
    const auto found = std::ranges::find_if(models, [=](const auto& cm) { return cm->id == id && cm->index == index; });
    return found == models.end() ? nullptr : *found;
}

// Skips the unlock conditions, unlike AddUnLockCN, but still keeps a variant from entering the
// pool twice.
void AddToPool(const CustomerModelPtr& cm) {
    if (!FindVariant(unlockNewCNs(), cm->id, cm->index)) unlockNewCNs().push_back(cm);
}

bool HasMet(int guestId) {
    return std::ranges::count(customerSerData().csIds, guestId) > 0;
}

void RefreshRedDots() {
    Events().TriggerEvent(EventKey::CusRedRoot);
    Events().TriggerEvent(EventKey::UpdateRedPoint);
}

/// On a clear screen a card still waits only for the player's pause. Rather than be replaced by the next of its kind,
/// it comes now, and the next waits for it to close.
void ShowHeldCard(bool isCustomer, bool isGuest) {
    const bool replaces = (isCustomer && State().cn) || (isGuest && State().csp);
    if (replaces && UIPanelManager::Instance().IsInMainUI()) CheckMapInfoPanel();
}

}  // namespace

void InitData(int chapter) {
    Catalogue& state = State();
    state.chapter = chapter;
    state.unlockNewCNs.clear();
    state.customerModels.clear();
    for (const CustomerNormal_Property& row : CustomerNormal_DataBase::All(chapter)) {
        // A row with three InitLocal entries gives variants 0 to 2, and rowOrder needs an entry
        // for each of them.
        for (int index = 0; index < row.InitLocal.Count(); ++index) {
            state.customerModels.push_back(std::make_shared<CustomerModel>(index, row, chapter));
        }
    }
    // Variants of one row share a colOrder, so the sort must be stable to leave them in index
    // order.
    std::ranges::stable_sort(state.customerModels, {}, [](const auto& cm) { return cm->cnTab->colOrder; });
}

const CustomerModels& customerModels() {
    return State().customerModels;
}

CustomerModels& unlockNewCNs() {
    return State().unlockNewCNs;
}

// Follows the chapter last passed to InitData, so a reference taken before that call may belong to
// another chapter.
CustomerSerData& customerSerData() {
    return PlayerDataMgr::Record().GetCustomerSerData(State().chapter);
}

void UpdateUnlockData() {
    for (const CustomerModelPtr& cm : customerModels()) AddUnLockCN(cm);
}

void UpdateReadyData() {
    for (const CustomerModelPtr& cm : customerModels()) {
        // AddUnLockCN is true only on entry to the pool, so a later pass doesn't mark the variant
        // as new again once it has visited.
        if (AddUnLockCN(cm)) AddNewCnId(cm->id, cm->index);
    }
}

bool CNIsUnlock(const CustomerModel& cm) {
    // A 1 opens the variant outright, whatever its other columns ask. Otherwise all the conditions
    // below must hold together.
    if (cm.InitLocal() == 1) return true;
    // A need of 0 or less asks for nothing. Reaching a need exactly is enough: 50 roses meet a
    // need of 50.
    const auto meets = [](auto have, auto need) { return need <= 0 || have >= need; };
    return meets(economy::Facilities().GetTotalGoodCommentNum(), cm.UnlockGreatNum()) &&
           meets(economy::Wallet().GetMaxPower(), cm.UnlockKCPowerNum()) &&
           meets(economy::Wallet().StarNum(), cm.UnlockStarNum()) &&
           meets(PlayerDataMgr::Record().playerInfo->roseCount, cm.UnlockRoseNum()) &&
           economy::Facilities().ColaItemUnlock(cm.UnlockGoodsId()) &&
           BuildMgr::IsUnlockStallByStallID(cm.BindStall(), cm.BindStallLevel()) &&
           BuildMgr::IsUnlockStallByStallID(cm.BindStall2(), cm.BindStallLevel2());
}

bool AddUnLockCN(const CustomerModelPtr& cm, bool /*isSave*/) {
    // Nothing here takes a variant out of the pool, so one that got in stays even if a total later
    // drops below its need.
    if (FindVariant(unlockNewCNs(), cm->id, cm->index) || !CNIsUnlock(*cm)) return false;
    unlockNewCNs().push_back(cm);
    return true;
}

bool IsUnlock(CusType cusType, int id, int index) {
    switch (cusType) {
        case CusType::Npc: return true;
        case CusType::Special: return HasMet(id);
        case CusType::Normal: return FindVariant(unlockNewCNs(), id, index) && IsContainNewCnData(id, index) == -1;
    }
    return false;
}

bool IsCnUnlock(const CustomerModel& cm) {
    return IsUnlock(CusType::Normal, cm.id, cm.index);
}

void AddNewCnId(int id, int index) {
    AddMark(customerSerData().newCnIds, id, index);
}

void RemoveNewCnId(int id, int index) {
    if (RemoveMark(customerSerData().newCnIds, id, index)) AddLuCnId(id, index);
}

int IsContainNewCnData(int id, int index) {
    return FindMark(customerSerData().newCnIds, id, index);
}

void AddLuCnId(int id, int index) {
    if (AddMark(customerSerData().lastUnlockCnIds, id, index)) RefreshRedDots();
}

void RemoveLUCnId(int id, int index) {
    // One unopened entry is enough to keep IsHaveLUCs() true, so the dots are refreshed only when
    // the last mark goes.
    if (RemoveMark(customerSerData().lastUnlockCnIds, id, index) && !IsHaveLUCs()) RefreshRedDots();
}

int IsContainLUCnData(int id, int index) {
    return FindMark(customerSerData().lastUnlockCnIds, id, index);
}

bool IsHaveLUCs() {
    return !customerSerData().lastUnlockCnIds.empty();
}

void AddCsId(int id) {
    if (!HasMet(id)) customerSerData().csIds.push_back(id);
}

void ShowCusMapInfoPanle(int guestId, Handle<Node> figure, std::function<bool()> isLeaving) {
    // The held card goes with the figure of its own guest, not this one's.
    ShowHeldCard(false, true);
    State().guestFigure = figure;
    State().guestIsLeaving = std::move(isLeaving);
    ShowCusMapInfoPanle(nullptr, guestId);
}

void ShowCusMapInfoPanle(const CustomerNor* cn1, std::optional<int> guestId) {
    const UIPanelManager& panels = UIPanelManager::Instance();
    // Has to come before cn and csp are overwritten, or the card already waiting would be lost.
    ShowHeldCard(cn1 != nullptr, guestId.has_value());
    if (cn1) State().cn = cn1->cm;
    if (guestId) State().csp = guestId;
    if (panels.IsInMainUI()) CheckMapInfoPanel();
}

// Opens at most one card a call, customer before guest, so a guest waiting behind a customer needs
// another call. With nothing waiting, the turn passes to AdEventMgr.
bool CheckMapInfoPanel() {
    Catalogue& state = State();
    if (!state.cn && !state.csp) return services::AdEventMgr::Instance().CheckCarnivalSettingShow();
    // Both requests stay in place for a later call.
    if (!UIPanelManager::Instance().IsInMainUI()) return false;
    // Emptied before the panel opens, so the same request can't be shown twice.
    if (const CustomerModelPtr variant = std::exchange(state.cn, nullptr)) {
        UIMgr::ShowPanel<activities::NewHandBookPanel>(activities::NewHandBookPanelData::Customer(variant));
        return true;
    }
    const std::optional<int> guest = std::exchange(state.csp, std::nullopt);
    // A guest is introduced once. If already met, the request has been taken out above and ends
    // here.
    if (!guest || HasMet(*guest)) return false;
    const int guestId = *guest;
    // Recorded before the panel opens, so IsUnlock already counts the guest as unlocked while the
    // card is up.
    AddCsId(guestId);
    UIMgr::ShowPanel<activities::NewHandBookPanel>(activities::NewHandBookPanelData::Guest(
        guestId, std::exchange(state.guestFigure, {}), std::exchange(state.guestIsLeaving, {})));
    return true;
}

int GetStallIndexById(int id) {
    // BuildPos counts from 1, so position 3 is slot 2. The id must have a building row, as the
    // result is used unchecked.
    return BuildMgr::GetBuildInital_Property(id)->BuildPos - 1;
}

int GetAdornPosIndexById(int id) {
    return GetStallIndexById(id);
}

AssetRef<SkeletonData> LoadSkeletonDataAsset(std::string_view bundle, std::string_view asset) {
    return framework::LoadSkeletonDataAsset(bundle, asset);
}

// The bundle alone is the key, so the asset name matters only until a load succeeds. A null result
// is not kept as an answer: the next call loads again.
AssetRef<SkeletonData> GetSkeletonDataAssetByName(const std::string& bundle, std::string_view asset) {
    AssetRef<SkeletonData>& cached = State().SkeleDir[bundle];
    if (!cached) cached = LoadSkeletonDataAsset(bundle, asset);
    return cached;
}

void UpdateUnlockAllData() {
    customerSerData().lastUnlockCnIds.clear();
    // IsUnlock counts a variant with a new mark as locked, so filling the pool alone would not
    // show everything as unlocked.
    customerSerData().newCnIds.clear();
    for (const CustomerModelPtr& cm : customerModels()) AddToPool(cm);
    for (const auto& guest : CustomerSpecial_DataBase::All()) AddCsId(guest.ID);
}

CustomerModelPtr AddTestCn(int id, int index) {
    CustomerModelPtr wanted = FindVariant(customerModels(), id, index);
    for (const CustomerModelPtr& cm : customerModels()) {
        // The override sits on the model, so the table's weights return when InitData builds new
        // models.
        if (cm != wanted) cm->SetWeight(1);
    }
    if (!wanted) return nullptr;
    AddToPool(wanted);
    const auto character = UICommonUtil::GetSplitArrByIndex(wanted->cnTab->Personality, wanted->orderIndex);
    LogInfo("添加顾客名字" + LanguageMgr::GetTranstion(character[0], character[1]));
    return wanted;
}

bool& IsOpenCusDebug() {
    return State().IsOpenCusDebug;
}

}  // namespace customers::CustomerLogic
