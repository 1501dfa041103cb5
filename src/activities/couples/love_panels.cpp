/*
 * Shows the couples catalogue from its list of cells down to the activation of one couple. Refresh
 * takes the entries from LoveDataMgr, the virtual list asks UpdateItem to bind them to LoveItem
 * cells, and a press on a cell opens LoveDetailPanel with the entry and a handle to that cell. The
 * page, the cell and the detail all point at the same entry object, so a flag changed in one is
 * seen by the others once they redraw. ActiveAttribute therefore binds the cell again after it
 * changes the entry.
 */
#include "activities/couples/love_panels.h"

#include "config/tables/customers.h"
#include "economy/wallet/item_props_manager.h"
#include "economy/wallet/love_map_attribute.h"
#include "engine/animation/particles.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "engine/world/template.h"
#include "framework/assets/asset_mgr.h"
#include "framework/audio/music_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_mgr.h"

namespace activities {

using config::LoveMap_Property;

namespace {

constexpr int kPerLine = 3;
constexpr int kDiamond = 4;

// A row counts as a placeholder when its type name is empty or starts with -1. InitInterface then
// shows question marks and offers no activation.
bool IsPlaceholder(const LoveMap_Property& row) {
    return row.typeName.Count() == 0 || row.typeName[0] == -1;
}

AssetRef<Sprite> PictureOf(const LoveMap_Property& row) {
    return AssetMgr::Instance().LoadTexture(row.iconAssetAB, row.iconAsset);
}

// Turns a condition list into a customer id and a variant without reading past its end. A list of
// {7} gives {7, 0}, and an empty one gives {-1, 0}.
std::array<int, 2> Pair(const config::Ints& condition) {
    return {condition.Count() > 0 ? condition[0] : -1, condition.Count() > 1 ? condition[1] : 0};
}

// Splits at line feeds and keeps empty lines, so the result has at least one element. For "a\n"
// the second pass starts at 2, equal to the size, and adds an empty last line; this is why the
// loop tests with <= rather than <.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

void LoveItem::Bind(Fields& fields) {
    BIND(icon, btnImg, desc, newText, DetailBtn, lockObj, newObj, greyObj, maskObj, sprites);
}

void LoveItem::OnWake() {
    DetailBtn->onClick.Add(this, &LoveItem::OpenDetailPanel);
}

// Sets every state node on each call, because the same cell can be bound again with another entry
// or with changed flags. The early returns may leave an old picture or "new" text in place, but
// the nodes above them have already been switched off by then.
void LoveItem::BindData(const LoveEntry& entry) {
    model = entry;
    const auto row = LoveDataMgr::RowOf(*entry);
    icon->node->SetActive(entry->isUnlock);
    lockObj->SetActive(!entry->isUnlock);
    greyObj->SetActive(!entry->isCanUnlock);
    maskObj->SetActive(!entry->isCanUnlock);
    newObj->SetActive(entry->isNew);
    // The second sprite marks an active entry. With fewer than two sprites assigned the button
    // keeps the one it has.
    if (sprites.size() >= 2) btnImg->SetSprite(sprites[entry->isActive ? 1 : 0]);
    // An entry reveals itself in three steps: question marks while it cannot be unlocked, the name
    // alone once it can, and the picture after it is unlocked.
    if (!entry->isCanUnlock || !row) return desc->SetText("???");
    desc->SetText(LanguageMgr::GetTranstion(row->typeName));
    if (!entry->isUnlock) return;
    icon->SetSprite(PictureOf(*row));
    if (entry->isNew) newText->SetText(LanguageMgr::GetTranstion(10, 47));
}

// The first opening of an unlocked entry uses up its "new" mark. The flag is cleared before
// SetData receives the entry, so the manager gets the changed state. BindData must have set the
// model before a press arrives.
void LoveItem::OpenDetailPanel() {
    if (model->isUnlock && model->isNew) {
        model->isNew = false;
        newObj->SetActive(false);
        LoveDataMgr::Instance().RemoveNewLove(model);
        LoveDataMgr::Instance().SetData(model);
    }
    UIMgr::ShowPanel<LoveDetailPanel>(LoveDetailPanelData{.model = model, .item = Handle<LoveItem>(*this)});
}

void LovePanelNode::Bind(Fields& fields) {
    BIND(infinity, loveDesc);
}

void LovePanelNode::OnWake() {
    infinity->onRow.Add(this, &LovePanelNode::UpdateItem);
}

void LovePanelNode::Refresh() {
    // The list is replaced before Init, since UpdateItem looks up entries in it by index and the
    // count given to Init has to match it.
    loves = LoveDataMgr::Instance().GetOrderUnlockList();
    const auto unlocked = std::ranges::count_if(loves, [](const LoveEntry& entry) { return entry->isUnlock; });
    infinity->Init(static_cast<int>(loves.size()), kPerLine);
    loveDesc->SetText(LanguageMgr::GetTranstion(10, 4) + Format("{0}/{1}", unlocked, loves.size()));
}

// An index at or past the end is ignored, which leaves that cell as it was.
void LovePanelNode::UpdateItem(int index, Handle<Node> row) {
    if (index < std::ssize(loves)) row->Get<LoveItem>()->BindData(loves[index]);
}

void LoveDetailPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(Icon_img, loveType_text, unlockCondition_text, active_text, inActive_text, btn_text, count_text,
         ConditionContent_text, scroll, active_btn, heartFx, greyObj, activeObj, inActiveObj, lock_obj, lockObj,
         textObj, activeBtnObj);
}

void LoveDetailPanel::OnInit() {
    active_btn->onClick.Add(this, &LoveDetailPanel::ActiveAttribute);
}

void LoveDetailPanel::OnShow(const PanelPayload& payload) {
    data = payload.As<LoveDetailPanelData>();
    if (!data || !data->model) return Close();
    InitInterface(data->model);
}

// Sets the nodes that depend only on the entry's flags first, then looks up the row for the texts.
// The placeholder branch comes after them so that it can switch both activation nodes off again.
void LoveDetailPanel::InitInterface(const LoveEntry& entry) {
    greyObj->SetActive(!entry->isCanUnlock);
    activeObj->SetActive(entry->isUnlock && entry->isActive);
    inActiveObj->SetActive(!entry->isActive);
    for (const Handle<Node> shown : {Icon_img->node, activeBtnObj, scroll->node->Parent()})
        shown->SetActive(entry->isUnlock);
    for (const Handle<Node> shown : {lock_obj, textObj, lockObj}) shown->SetActive(!entry->isUnlock);
    // The row is kept in the member because ActiveAttribute needs it later. An entry without a row
    // closes the panel.
    love = LoveDataMgr::RowOf(*entry);
    if (!love) return Close();
    const LoveMap_Property& row = *love;

    if (IsPlaceholder(row)) {
        loveType_text->SetText("???");
        ConditionContent_text.at(0)->SetText(LanguageMgr::GetTranstion(10, 12, "???", "???"));
        ConditionContent_text.at(1)->SetText(LanguageMgr::GetTranstion(10, 13, row.moodValue));
        inActiveObj->SetActive(false);
        activeObj->SetActive(false);
        return;
    }
    if (entry->isUnlock) {
        loveType_text->SetText(LanguageMgr::GetTranstion(row.typeName));
        unlockCondition_text->SetText(LanguageMgr::GetTranstion(10, 6));
        Icon_img->SetSprite(PictureOf(row));
        TypeDetail(row);
    } else {
        loveType_text->SetText(entry->isCanUnlock ? LanguageMgr::GetTranstion(row.typeName) : "???");
        unlockCondition_text->SetText(LanguageMgr::GetTranstion(10, 7));
        // Only the personalities, at indexes 0 and 2, go into the condition text; the names at 1
        // and 3 are not used here.
        const auto names = GetTwoCustomerName(Pair(row.triggerConditionId1), Pair(row.triggerConditionId2));
        ConditionContent_text.at(0)->SetText(LanguageMgr::GetTranstion(10, 12, LanguageMgr::GetTranstion(names[0]),
                                                                       LanguageMgr::GetTranstion(names[2])));
        ConditionContent_text.at(1)->SetText(LanguageMgr::GetTranstion(10, 13, row.moodValue));
    }
    // The price and the button are prepared for inactive entries only. An active one may leave an
    // earlier price in the member, but ActiveAttribute returns before spending it.
    if (entry->isActive) return active_text->SetText(economy::LoveMapAttribute::GetDescribe(row, true));

    inActive_text->SetText(economy::LoveMapAttribute::GetDescribe(row, false));
    btn_text->SetText(LanguageMgr::GetTranstion(4, 6));
    diamond = row.price;
    const bool canPay = economy::Wallet().GetItemNum(kDiamond) >= diamond;
    btn_text->outlineColor = canPay ? enable : disable;
    // Being able to pay is not enough: a locked entry also keeps the button disabled.
    active_btn->SetInteractable(canPay && entry->isUnlock);
    count_text->SetText(Format("{0}", diamond));
}

// Reuses the text nodes already in the scroll content and adds clones only when there are too few.
// With 3 nodes, a text of 5 lines adds 2; a later text of 2 lines fills the first two and hides
// the other 3.
void LoveDetailPanel::TypeDetail(const LoveMap_Property& row) {
    const Handle<Node> content = scroll->content;
    const std::vector<std::string> lines = Lines(LanguageMgr::GetTranstion(row.typeDetail));
    while (content->ChildCount() < std::ssize(lines)) {
        LogInfo("刷出新的文本");
        // The layout's first line is the row asset.
        Instantiate(content->Find("LoveTypeDetail"), content)->SetLocalScale(1);
    }
    for (int at = 0; at < content->ChildCount(); ++at) {
        const Handle<Node> child = content->Child(at);
        child->SetActive(at < std::ssize(lines));
        if (at < std::ssize(lines)) child->Get<Text>()->SetText(lines[at]);
    }
    scroll->ScrollToTop();
}

// Returns four pairs of text ids in the order first personality, first name, second personality,
// second name. A customer that is not found keeps {-1, 0} in both of its pairs.
std::array<std::array<int, 2>, 4> LoveDetailPanel::GetTwoCustomerName(std::array<int, 2> c1, std::array<int, 2> c2) {
    std::array<std::array<int, 2>, 4> names{};
    names.fill({-1, 0});
    // Personality is a flat list with two numbers per slot, and rowOrder maps a variant to its
    // slot. With rowOrder {2, 0, 1}, variant 0 uses slot 2 and reads elements 4 and 5. A variant
    // outside rowOrder serves as the slot itself, and an element out of range reads as -1.
    const auto character = [](const config::CustomerNormal_Property& row, int variant) -> std::array<int, 2> {
        const int order = variant >= 0 && variant < row.rowOrder.Count() ? row.rowOrder[variant] : variant;
        const auto& arr = row.Personality;
        const auto at = [&](int i) { return i >= 0 && i < arr.Count() ? arr[i] : -1; };
        return {at(2 * order), at(2 * order + 1)};
    };
    const auto name = [](const config::CustomerNormal_Property& row) -> std::array<int, 2> {
        return {row.Name.Count() > 0 ? row.Name[0] : -1, row.Name.Count() > 1 ? row.Name[1] : 0};
    };
    for (const auto& row : config::CustomerNormal_DataBase::All()) {
        if (row.ID == c1[0]) {
            names[0] = character(row, c1[1]);
            names[1] = name(row);
        }
        // A separate test rather than an else, so a couple made of two variants of one customer
        // fills both halves from the same row.
        if (row.ID == c2[0]) {
            names[2] = character(row, c2[1]);
            names[3] = name(row);
        }
    }
    return names;
}

void LoveDetailPanel::ActiveAttribute() {
    const LoveEntry entry = data ? data->model : nullptr;
    // The button stays pressable through the closing bounce; one activation is all an entry gets.
    if (!entry || !love || entry->isActive || !entry->isUnlock) return;
    // Payment comes before any change, so a refused payment leaves the entry, the panel and the
    // cell untouched. The amount is the price InitInterface stored.
    if (!economy::Wallet().CoseItem(kDiamond, diamond, true)) return;
    entry->isActive = true;
    activeObj->SetActive(true);
    inActiveObj->SetActive(false);
    economy::LoveMapAttribute::Instance().UpgradeAttribute(*love);
    active_text->SetText(economy::LoveMapAttribute::GetDescribe(*love, true));
    // The flag is already set here, so both the manager and the cell below work from the activated
    // entry.
    LoveDataMgr::Instance().SetData(entry);
    if (data->item) data->item->BindData(entry);
    heartFx->Play();
    PlaySound("g_collect_win_push");
}

}  // namespace activities
