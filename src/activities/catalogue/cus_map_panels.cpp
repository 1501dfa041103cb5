/*
 * Shows the catalogue of customers: a panel with two tabs, a page of sections, the cells in them,
 * and the card a cell opens. Data comes from CustomerLogic and goes through RefreshItem to the
 * sections' BindData and on to the cells'. A click hands the cell's data to the card, which then
 * pages through a list of its own. Data of type 2 is a special guest, read through csp; the rest
 * are normal customers, read through cp. The marks for new customers are shared state, cleared
 * when the catalogue hides.
 */
#include "activities/catalogue/cus_map_panels.h"

#include "activities/couples/love_data_mgr.h"
#include "config/app_const.h"
#include "customers/catalogue/customer_logic.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "engine/world/template.h"
#include "framework/assets/asset_mgr.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/customers.h"
#include "framework/startup/game_mgr.h"

namespace activities {

using customers::CustomerModel;
using customers::CusType;
namespace CustomerLogic = customers::CustomerLogic;

namespace {

constexpr std::int64_t kUnlockCheckSeconds = 10;
constexpr int kPerRow = 3;
constexpr int kMostUnlockLines = 3;

// An unknown customer has a picture of its own, under the same name with _shadow added.
AssetRef<Sprite> Portrait(const std::string& name, bool isKnown) {
    return AssetMgr::Instance().LoadTexture("CusIcon", isKnown ? name : name + "_shadow");
}

// Splits a flat list into twos: 10, 3, 10, 4 becomes {10, 3} and {10, 4}. An odd number left at
// the end is dropped.
std::vector<std::array<int, 2>> Pairs(const config::Ints& refs) {
    std::vector<std::array<int, 2>> pairs;
    for (int at = 0; at + 1 < refs.Count(); at += 2) pairs.push_back({refs[at], refs[at + 1]});
    return pairs;
}

// Slots without a line, or with an empty one, are hidden, so callers may pass an empty string to
// keep the later lines in their places. Lines beyond the last slot are not shown.
void ShowLines(const std::vector<Handle<Text>>& slots, const std::vector<std::string>& lines) {
    for (std::size_t at = 0; at < slots.size(); ++at) {
        const bool shown = at < lines.size() && !lines[at].empty();
        // Each line sits on a card of its own, which goes with it.
        const Handle<Node> parent = slots[at]->node->Parent();
        (parent ? parent : slots[at]->node)->SetActive(shown);
        if (shown) slots[at]->SetText(lines[at]);
    }
}

}  // namespace

// The catalogue.

void CusMapPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(titles, toggles, objs, outlines, redPoint);
}

void CusMapPanel::OnInit() {
    for (int page = 0; page < std::ssize(toggles); ++page) {
        // The page is captured by value, so each tab keeps its own number after the loop has moved
        // on.
        toggles[page]->onValueChanged.Add(this, [this, page](bool isOn) { ShowPage(isOn, page); });
    }
    for (const Handle<Node> page : objs) page->SetActive(true);
    Events().RegisterEvent(EventKey::UpdateRedPoint, this, &CusMapPanel::UpdateRedPoint);
}

void CusMapPanel::OnShow(const PanelPayload& payload) {
    // There are two tabs, so a page of 5 opens tab 1. Without a payload the tab last open comes
    // back.
    if (const auto data = payload.As<CusMapPanelData>()) lastIndex = std::clamp(data->pageIndex, 0, 1);
    const std::int64_t now = GameMgr::CurrentDateTime();
    // Opening the catalogue again within ten seconds skips the check for new unlocks.
    if (now - lastUpdateUnlockTime > kUnlockCheckSeconds) {
        lastUpdateUnlockTime = now;
        CustomerLogic::UpdateUnlockData();
    }
    // Comes after the unlock check, to show what it found, and before SwitchPage, which takes the
    // dot off the tab being opened.
    UpdateRedPoint();
    TitleTextByChapter();
    SwitchPage(lastIndex);
    Events().TriggerEvent(EventKey::OnHidePartUI, true);
}

void CusMapPanel::TitleTextByChapter() {
    titles.at(0)->SetText(LanguageMgr::GetTranstion(10, 2));
    titles.at(1)->SetText(LanguageMgr::GetTranstion(10, PlayerDataMgr::Record().curChapterID == 1 ? 3 : 46));
}

void CusMapPanel::SwitchPage(int index) {
    if (toggles.at(index)->IsOn()) redPoint.at(index)->SetActive(false);
    toggles[index]->SetOn(true);
    // Switching on a tab that is on raises nothing, but the pages must still follow it.
    ShowPage(true, index);
}

void CusMapPanel::ShowPage(bool isOn, int index) {
    // The tab being switched off reports here too, and must not change the page.
    if (!isOn) return;
    for (int page = 0; page < std::ssize(objs); ++page) objs[page]->SetActive(page == index);
    for (int tab = 0; tab < std::ssize(outlines); ++tab) {
        outlines[tab]->outlineColor = tab == index ? Color::Hex(0xb26d18) : Color::Hex(0x9b8f80);
    }
    redPoint.at(index)->SetActive(false);
    // OnShow asks for lastIndex itself, so opening makes no tab sound. When SwitchPage causes two
    // calls, the second finds the index already stored and stays silent as well.
    if (index != lastIndex) PlaySound("c_shop_tab");
    lastIndex = index;
}

void CusMapPanel::UpdateRedPoint() {
    redPoint.at(0)->SetActive(CustomerLogic::IsHaveLUCs());
    redPoint.at(1)->SetActive(LoveDataMgr::Instance().IsNew());
}

void CusMapPanel::OnHide() {
    Events().TriggerEvent(EventKey::OnHidePartUI, false);
    CleanerNew();
}

void CusMapPanel::CleanerNew() {
    CustomerLogic::customerSerData().lastUnlockCnIds.clear();
    LoveDataMgr::Instance().Clear();
    CustomerLogic::ClearNewTagCS();
    // Raised after the marks are gone, so that whoever listens reads the cleared state.
    Events().TriggerEvent(EventKey::CusRedRoot);
}

// A cell.

void CusMapItem::Bind(Fields& fields) {
    BIND(unlock_obj, lock_obj, purpleBox, newObj, image_img, name_text, newText, desc_btn, animator);
}

void CusMapItem::OnWake() {
    desc_btn->onClick.Add(this, &CusMapItem::OnDescBtnClick);
}

// Cells are bound again and again, so everything one kind of customer turns on must be turned off
// for the other.
void CusMapItem::BindData(const CusMapData& cmd, int i) {
    cusMapData = cmd;
    type = cmd.type;
    const bool isGuest = cmd.type == 2;
    purpleBox->SetActive(isGuest);
    // Off by default: the branch for normal customers sets it only when the variant is unlocked.
    newObj->SetActive(false);
    if (!isGuest) {
        const auto& row = *cmd.cp;
        id = row.ID;
        // Two numbers name a variant. unlockIndex is its place in the order and is what the unlock
        // checks take; index is the entry found there and picks the portrait. If rowOrder starts
        // with 2, place 0 shows CusIcons[2].
        index = row.rowOrder[i];
        unlockIndex = i;
        isUnlock = CustomerLogic::IsUnlock(CusType::Normal, id, i);
        animator->SetActive(false);
        name_text->SetText(LanguageMgr::GetTranstion(CustomerLogic::GetCharacter(row.Personality, index)));
        if (isUnlock) {
            newObj->SetActive(CustomerLogic::IsContainLUCnData(id, i) != -1);
            newText->SetText(LanguageMgr::GetTranstion(10, 47));
        }
        image_img->SetSprite(Portrait(row.CusIcons[index], isUnlock));
    } else {
        const auto& guest = *cmd.csp;
        id = guest.ID;
        index = 0;
        unlockIndex = i;
        // Guests have no variants, so the place asked about is 0.
        isUnlock = CustomerLogic::IsUnlock(CusType::Special, id, 0);
        name_text->SetText(LanguageMgr::GetTranstion(guest.Name));
        animator->SetActive(isUnlock);
        if (isUnlock) animator->Get<Animator>()->Play("VipWrapEffect");
        newObj->SetActive(CustomerLogic::IsNewTagCS(id));
        newText->SetText(LanguageMgr::GetTranstion(10, 47));
        image_img->SetSprite(Portrait(guest.IconName, isUnlock));
    }
    unlock_obj->SetActive(isUnlock);
    lock_obj->SetActive(!isUnlock);
}

void CusMapItem::OnDescBtnClick() {
    PlaySound("g_btn_gen");
    // The card gets both numbers, since it needs the place for the unlock check and the index for
    // the portrait.
    UIMgr::ShowPanel<CusMapInfoPanel>(
        CusMapInfoPanelData{.cmd = cusMapData, .index = index, .unLockIndex = unlockIndex, .isNewLockCus = false});
    if (type == 1) {
        CustomerLogic::RemoveLUCnId(id, unlockIndex);
    } else {
        CustomerLogic::AdNewTagCS(id);
    }
    // Hidden by hand, because a click doesn't bind the cell again.
    newObj->SetActive(false);
}

// A section.

float CusMapEle::SectionHeight(int level, int count) {
    // The guests' base height already holds the first row: 1 to 3 guests add nothing, 4 add one
    // row and 7 add two.
    if (level == -1) {
        const int rows = std::max(count - 1, 0) / kPerRow;
        return orgHight + static_cast<float>(rows) * itemHight;
    }
    // Here the base height holds no row, so the count is rounded up: 3 cells take one row, 4 take
    // two and none take zero.
    const int rows = (count + kPerRow - 1) / kPerRow;
    return cnOrgHight + static_cast<float>(rows) * cnItemHight;
}

void CusMapEle::Bind(Fields& fields) {
    BIND(cusNameTxt, unlockNumTxt, items, grid, rectTf);
}

void CusMapEle::BindData(int level, const std::vector<CusMapData>& cusMapDatas) {
    // Only the guests' section, level -1, uses the list passed in. The others fetch their own by
    // level, which is why RefreshItem hands them an empty one.
    std::vector<CusMapData> cells = level == -1 ? cusMapDatas : CustomerLogic::GetCmdByLevel(level);
    if (level != -1) {
        // Stable, so cells with the same newShowIndex keep the order they came in.
        std::ranges::stable_sort(cells, {}, &CusMapData::newShowIndex);
        // Level 2 takes text 36.
        cusNameTxt->SetText(LanguageMgr::GetTranstion(10, 34 + level));
    } else {
        cusNameTxt->SetText(LanguageMgr::GetTranstion(10, 1));
    }
    int unlocked = 0;
    // The number of cells is fixed by the layout. Data beyond it is neither shown nor counted in
    // the section's totals.
    const int shown = static_cast<int>(std::min(cells.size(), items.size()));
    for (int at = 0; at < std::ssize(items); ++at) {
        items[at]->node->SetActive(at < shown);
        if (at >= shown) continue;
        const CusMapData& cell = cells[at];
        // A guest is known by its position in the list, a normal customer by the variant stored in
        // its data.
        items[at]->BindData(cell, level == -1 ? at : cell.index);
        unlocked += items[at]->isUnlock ? 1 : 0;
    }
    unlockNumTxt->SetText(Format("{0}/{1}", unlocked, shown));
    rectTf->SetSizeDelta({rectTf->SizeDelta().x, SectionHeight(level, shown)});
}

// The customers' page.

void CustomerPanelNode::Bind(Fields& fields) {
    BIND(titleDesc, content, cusMapEleObj, csMapEleObj);
}

void CustomerPanelNode::OnWake() {
    dataSpelList = CustomerLogic::GetAllCusData(2);
    // The guests are read again when the chapter changes; the sections show them at the next
    // RefreshItem.
    Events().RegisterEvent(EventKey::ChapterChange, this,
                           [this](const Payload&) { dataSpelList = CustomerLogic::GetAllCusData(2); });
    // These two are only patterns to copy, so they stay hidden and each copy is switched on.
    cusMapEleObj->SetActive(false);
    csMapEleObj->SetActive(false);
}

void CustomerPanelNode::RefreshItem() {
    const auto& saved = CustomerLogic::customerSerData();
    // The sizes become int before the subtraction, which would wrap around in unsigned numbers if
    // the second were larger.
    const int unlocked = static_cast<int>(CustomerLogic::unlockNewCNs().size() + saved.csIds.size()) -
                         static_cast<int>(saved.newCnIds.size());
    const int total = static_cast<int>(CustomerLogic::customerModels().size() + dataSpelList.size());
    for (int grade = 1; grade <= 3; ++grade) {
        // Sections are made at the first refresh and used again later. Grades 1 to 3 sit at places
        // 0 to 2.
        if (std::ssize(itemEles) < grade) {
            const Handle<Node> made = Instantiate(cusMapEleObj, content);
            made->SetActive(true);
            itemEles.push_back(made->Get<CusMapEle>());
        }
        itemEles[grade - 1]->node->SetActive(true);
        itemEles[grade - 1]->BindData(grade, {});
    }
    if (!csEles) {
        const Handle<Node> made = Instantiate(csMapEleObj, content);
        made->SetActive(true);
        csEles = made->Get<CusMapEle>();
    }
    csEles->node->SetActive(true);
    csEles->BindData(-1, dataSpelList);
    titleDesc->SetText(LanguageMgr::GetTranstion(10, 4) + Format("{0}/{1}", unlocked, total));
}

// A customer's card.

void CusMapInfoPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(ClientClose_btn, left_btn, right_btn, character_text, unlockCondition_text, lock_obj, unlock_obj, RoleIcon_img,
         descTxts, pic_texts, scroll, lockScroll);
}

void CusMapInfoPanel::ChapterChange() {
    allCusData = CustomerLogic::GetAllCusData(-1);
}

void CusMapInfoPanel::OnInit() {
    ClientClose_btn->onClick.Add(this, [this] { Close(); });
    left_btn->onClick.Add(this, &CusMapInfoPanel::LeftBtnClick);
    right_btn->onClick.Add(this, &CusMapInfoPanel::RightBtnClick);
    // Fills the list right away, since the event only tells of later changes.
    ChapterChange();
    Events().RegisterEvent(EventKey::ChapterChange, this, &CusMapInfoPanel::ChapterChange);
}

void CusMapInfoPanel::OnShow(const PanelPayload& payload) {
    payload.StoreIn(data);
    // The card can show nothing without a customer, so it closes.
    if (!data) return Close();
    UpdateData();
}

void CusMapInfoPanel::UpdateData() {
    const CusMapData& cmd = data->cmd;
    if (cmd.type == 2) {
        const auto& guest = *cmd.csp;
        // A guest uses the unlocked layout even when not yet met; the shadow portrait, the other
        // intro and the question marks tell the difference.
        lock_obj->SetActive(false);
        unlock_obj->SetActive(true);
        const bool met = CustomerLogic::IsUnlock(CusType::Special, guest.ID, 0);
        SetData(met ? guest.IconName : guest.IconName + "_shadow", Pairs(met ? guest.Intro : guest.LockIntro));
        character_text->SetText(met ? LanguageMgr::GetTranstion(guest.Name) : "???");
        return;
    }
    const auto& row = *cmd.cp;
    const bool unlocked = CustomerLogic::IsUnlock(CusType::Normal, row.ID, data->unLockIndex);
    // The model takes the variant's place in the order, while the portrait below takes the index.
    const CustomerModel model(data->unLockIndex, row);
    const std::string& icon = row.CusIcons[data->index];
    if (unlocked) {
        character_text->SetText(LanguageMgr::GetTranstion(10, 9, LanguageMgr::GetTranstion(model.Character()),
                                                          LanguageMgr::GetTranstion(row.Name)));
        std::vector<std::string> traits;
        for (const auto& trait : ShowBuffText(model)) {
            if (trait && !trait->empty()) traits.push_back(*trait);
        }
        std::optional<std::string> match;
        // A partner counts only if it also has a character to name; otherwise the line goes to a
        // trait.
        if (model.isShowMatchText()) {
            if (const auto partner = model.matchCus()) {
                if (const auto character = CustomerLogic::GetMatchCharacter(*partner)) {
                    match = LanguageMgr::GetTranstion(10, 38, LanguageMgr::GetTranstion(*character));
                }
            }
        }
        // The card has three lines: the intro, the match or else a trait, the weakness or else a
        // trait. With traits A and B, no match and no weakness give A then B; a match alone gives
        // the match then A; a weakness alone gives A then the weakness.
        std::size_t nextTrait = 0;
        std::vector<std::string> lines{LanguageMgr::GetTranstion(model.Intro())};
        if (match) {
            lines.push_back(*match);
        } else {
            // An empty line keeps the next one in third place, and its slot is hidden.
            lines.push_back(nextTrait < traits.size() ? traits[nextTrait++] : std::string());
        }
        if (const auto weakness = ShowDebuffText(model)) {
            lines.push_back(*weakness);
        } else {
            lines.push_back(nextTrait < traits.size() ? traits[nextTrait] : std::string());
        }
        GetDescText(lines);
        RoleIcon_img->SetSprite(Portrait(icon, true));
    } else {
        character_text->SetText("???");
        unlockCondition_text->SetText(LanguageMgr::GetTranstion(10, 7));
        std::vector<std::string> lines = CustomerLogic::GetUnlockConditions(model);
        if (const auto stall = model.bindStall()) {
            // The stall goes first and pushes out the last line if there are too many: with three
            // conditions, the stall and the first two remain.
            lines.insert(lines.begin(), *stall);
            if (lines.size() > kMostUnlockLines) lines.resize(kMostUnlockLines);
        }
        if (lines.empty()) lines.push_back(LanguageMgr::GetTranstion(10, 44));
        GetDescTmp_Text(lines);
        RoleIcon_img->SetSprite(Portrait(icon, false));
    }
    unlock_obj->SetActive(unlocked);
    lock_obj->SetActive(!unlocked);
}

// Puts the two strongest properties into words. Each result keeps its place and stays empty if
// there is nothing to say, so the caller has to filter them.
std::array<std::optional<std::string>, 2> CusMapInfoPanel::ShowBuffText(const CustomerModel& model) {
    const auto values = model.buffProperties();
    const auto [first, second] = CustomerLogic::GetMaxTwoProperties(values);
    std::array<std::optional<std::string>, 2> texts;
    const std::array<std::array<int, 2>, 2> best{first, second};
    for (int k = 0; k < 2; ++k) {
        auto [value, at] = best[k];
        if (value <= 0 || at < 0) continue;
        std::optional<std::string>& text = texts[k];
        // Property 0 has a text of its own in the model. If that is empty, the lookup below finds
        // no text for 0 either, and the result stays empty.
        if (at == 0) {
            text = model.secondConsumer();
            if (text && !text->empty()) continue;
        }
        // Added after the test for zero, so this property isn't shown on the strength of the added
        // amount alone.
        if (at == 6) value += config::AppConst().RatioParam[2];
        const auto word = CustomerLogic::ShowProbabilityText(static_cast<float>(value));
        text = word ? ShowBuffText(at, *word) : std::nullopt;
    }
    return texts;
}

std::optional<std::string> CusMapInfoPanel::ShowBuffText(int index, const std::string& word) {
    // The place is the property's number: 2 takes text 20. The -1 is never read, since 0 is turned
    // away below.
    constexpr std::array<int, 7> kTexts{-1, 15, 20, 17, 18, 19, 21};
    if (index <= 0 || index >= std::ssize(kTexts)) return std::nullopt;
    return LanguageMgr::GetTranstion(10, kTexts[index], word);
}

std::optional<std::string> CusMapInfoPanel::ShowDebuffText(const CustomerModel& model) {
    const auto factors = model.debuffProperties();
    const auto [farthest, unused] = CustomerLogic::GetMaxAndMinProperty(factors);
    // Without a factor above zero there is no weakness to tell of, and the caller fills the line
    // with a trait.
    if (farthest[0] <= 0) return std::nullopt;
    return ShowDebuffText(static_cast<int>(farthest[1]));
}

std::optional<std::string> CusMapInfoPanel::ShowDebuffText(int index) {
    if (index < 0 || index > 6) return std::nullopt;
    // Properties 0 to 6 take texts 22 to 28.
    return LanguageMgr::GetTranstion(10, 22 + index);
}

void CusMapInfoPanel::GetDescText(const std::vector<std::string>& lines) {
    // The card is filled again while paging, and would otherwise keep the scroll position of the
    // customer before.
    scroll->ScrollToTop();
    ShowLines(descTxts, lines);
}

void CusMapInfoPanel::GetDescTmp_Text(const std::vector<std::string>& lines) {
    lockScroll->ScrollToTop();
    ShowLines(pic_texts, lines);
}

// The name passed in already has its _shadow if it needs one, so the picture is loaded without
// Portrait.
void CusMapInfoPanel::SetData(std::string_view iconPath, const std::vector<std::array<int, 2>>& texts) {
    RoleIcon_img->SetSprite(AssetMgr::Instance().LoadTexture("CusIcon", iconPath));
    std::vector<std::string> lines;
    lines.reserve(texts.size());
    for (const auto& text : texts) lines.push_back(LanguageMgr::GetTranstion(text));
    GetDescText(lines);
}

// Steps to the neighbouring variant if there is one, or else to the neighbouring entry of the
// list, going round at both ends.
void CusMapInfoPanel::RefreshPage(bool forward) {
    // Also keeps the remainder below from dividing by zero.
    if (allCusData.empty()) return;
    const CusMapData& shown = data->cmd;
    // Within a kind, its variants come before the next kind.
    if (shown.type == 1) {
        const auto& row = *shown.cp;
        const int next = data->unLockIndex + (forward ? 1 : -1);
        // A portrait named -1 ends the variants early, just as the end of the order does, and the
        // step goes on to the next kind.
        if (next >= 0 && next < row.rowOrder.Count() && row.CusIcons[row.rowOrder[next]] != "-1") {
            data->unLockIndex = next;
            data->index = row.rowOrder[next];
            PlaySound("g_btn_gen");
            return UpdateData();
        }
    }
    const auto same = [&](const CusMapData& cell) { return cell.type == shown.type && cell.id == shown.id; };
    const int at = static_cast<int>(std::ranges::find_if(allCusData, same) - allCusData.begin());
    const int count = static_cast<int>(allCusData.size());
    // The count is added because the remainder of a negative number is negative: with 5 entries,
    // back from 0 gives (-1 + 5) % 5 = 4, and forward from 4 gives 0.
    idIndex = ((at + (forward ? 1 : -1)) % count + count) % count;
    // Overwrites what shown refers to, so the search that compares with it must be finished by
    // now.
    data->cmd = allCusData[idIndex];
    const auto& cell = data->cmd;
    if (cell.type == 1) {
        const int variants = cell.cp->rowOrder.Count();
        // Going back enters a kind at its last variant, so that paging runs through the same order
        // in reverse.
        data->unLockIndex = forward ? 0 : std::max(variants - 1, 0);
        data->index = cell.cp->rowOrder[data->unLockIndex];
    } else {
        // A guest has a single card, so both numbers are 0.
        data->unLockIndex = data->index = 0;
    }
    PlaySound("g_btn_gen");
    UpdateData();
}

}  // namespace activities
