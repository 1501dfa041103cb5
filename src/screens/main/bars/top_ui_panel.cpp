/*
 * Keeps the counters in step with the wallet, explains each in a bubble and floats gains up from
 * them. ItemNumUpdate leads to UpdateData, which redraws all the counters, and SetStars compares
 * the new rating with starNum to find a gain. ShowDesc and CloseDesc handle one bubble at a time:
 * opening lifts the whole bar over the dialogs, and lastIndex tells the closing which bubble to
 * shrink before the bar goes back down. Rating gains and ShowPowerCount draw their floating texts
 * from one pool, where an inactive text counts as free.
 */
#include "screens/main/bars/top_ui_panel.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/ids.h"
#include "economy/stars/stars_view.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/animation/particles.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/world/fields.h"
#include "engine/world/template.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/anim_tool.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "screens/main/missions/mission_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace screens {

using economy::CurrencyType;
using economy::Facilities;
using economy::Wallet;

namespace {

constexpr int kDescSheet = 2;
/// Each title's body follows it in the sheet.
constexpr int kCoinsTitle = 1, kRatingTitle = 3, kDiamondsTitle = 5, kPowerTitle = 7, kSparePowerLabel = 9;
constexpr float kHiddenHeight = 2;
constexpr float kPopSeconds = 0.3f;
constexpr float kStripStaySeconds = 2.5f;
constexpr float kStripHiddenX = -10, kStripOverlap = 2;
// Gains are written with two decimals, so a smaller one would read +0.00.
constexpr float kLeastShownGain = 0.005f;
constexpr std::uint32_t kGainColour = 0xffc53d;

// A text may come back from an earlier flight that moved, scaled or tinted it, so place, scale and
// colour are all set anew.
void StartFloating(Handle<Text> text, Handle<Node> counter, std::string_view num) {
    text->node->SetActive(true);
    text->node->SetPosition(counter->Position());
    text->node->SetLocalScale(1);
    text->color = Color::Hex(0xffffff);
    text->SetText(num);
}

}  // namespace

void TopUIPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(moneyNum_text, powerNum_text, diamondNum_text, buffTxt, money, star, power, diamond);
    BIND(moneyButton, powerButton, diamondButton, starButton, CloseButton, kitchen_btn, fill_img, starsView);
    BIND(textObj, name_text, desc_text, m_powerName, m_powerDesc, m_count, m_rest);
    BIND(group, missionRect, fxParent, addCount, addPower, missionText, fx);
}

void TopUIPanel::OnInit() {
    textObj->SetActive(false);
    Events().RegisterEvent(EventKey::ItemNumUpdate, this, &TopUIPanel::UpdateData);
    Events().RegisterEvent(EventKey::OnHideTopUI, this, &TopUIPanel::HideTopUI);
    Events().RegisterEvent(EventKey::ShowTipState, this, &TopUIPanel::ShowDesc);
    Events().RegisterEvent(EventKey::CommonEvent, this, &TopUIPanel::IncomeBuff);
    moneyButton->onClick.Add(this, [this] { ShowDesc(kCoins); });
    powerButton->onClick.Add(this, [this] { ShowDesc(kPower); });
    diamondButton->onClick.Add(this, [this] { ShowDesc(kDiamonds); });
    starButton->onClick.Add(this, [this] { ShowDesc(kRating); });
    // ShowDesc closes an open bubble before it looks at the number, so kNothing closes; with no
    // bubble open it is out of range and does nothing.
    CloseButton->onClick.Add(this, [this] { ShowDesc(kNothing); });
    kitchen_btn->onClick.Add(this, &TopUIPanel::GoToKitchen);
}

void TopUIPanel::OnShow(const PanelPayload&) {
    // The bar may have been left on the front layer if it was hidden with a bubble open.
    Lift(false);
    group->SetPosition(Vec3(0));
    CloseButton->node->SetActive(false);
    textObj->SetActive(false);
    // A restaurant's rating as it is entered is no gain.
    showsGains = false;
    UpdateData();
    showsGains = true;
    IncomeBuff();
}

void TopUIPanel::UpdateData() {
    SetStars(Wallet().StarNum());
    moneyNum_text->SetText(NumberConvert::ConvertBigIntegerToFloat(Wallet().GetItemNum(CurrencyType::Coin)));
    diamondNum_text->SetText(NumberConvert::ConvertBigIntegerToFloat(Wallet().GetItemNum(CurrencyType::Diamond)));
    powerNum_text->SetText(Format("{0}/{1}", Facilities().AllUsedPower(), Wallet().GetMaxPower()));
    // Both events go out with each redraw, including the one in OnShow, even when no number has
    // changed.
    Events().TriggerEvent(EventKey::RefreshBBStatus);
    Events().TriggerEvent(EventKey::CloseBenefitPanel);
}

void TopUIPanel::SetStars(float value) {
    // starNum takes the new value even when no gain is shown, so the next gain is measured from
    // here. Going from 3.20 to 3.25 floats "+0.05"; a falling rating moves the bar and floats
    // nothing.
    const float before = std::exchange(starNum, value);
    if (before == value) return;
    fill_img->SetFill(economy::StarsView::GetProgressValue(value));
    starsView->GetStarsValue(value);
    // A few hundredths hardly move a bar of five stars, so the gain rises from it in figures.
    if (!showsGains || value - before < kLeastShownGain) return;
    const Handle<Text> text = FreePowerText();
    StartFloating(text, star, fmt::format("+{:.2f}", value - before));
    // Has to follow StartFloating, which turns the text white.
    text->color = Color::Hex(kGainColour);
    // Switching the text off at the end of its flight is what returns it to the pool.
    AnimTool::Instance().TextMoveY(text, [text] { text->node->SetActive(false); });
}

// The boost is a multiplier, so 1 is taken off first: 1.15 shows as +15%, while 1 gives 0 and
// leaves the text blank.
void TopUIPanel::IncomeBuff() {
    // The nudge keeps 0.15 from showing as 14%.
    SetADDMoneyBuffTxt(static_cast<int>((Wallet().GetAdIncomeBuff() - 1 + 0.0001f) * 100));
}

void TopUIPanel::SetADDMoneyBuffTxt(int value) {
    buffTxt->SetText(value > 0 ? Format("+{0}%", value) : "");
}

void TopUIPanel::HideTopUI(bool hide) {
    // An open bubble's full-screen catcher would otherwise take the first tap on whatever hid the bar.
    if (hide && textObj->IsActive()) CloseDesc();
    AnimTool::Instance().TopUIMove(group, !hide, kHiddenHeight);
}

void TopUIPanel::ShowDesc(int i) {
    if (textObj->IsActive()) return CloseDesc();
    // The number may come from the ShowTipState event, so anything without a bubble is dropped
    // before the bar is lifted.
    if (i < kCoins || i > kRating) return;
    // A sheet or dialog that asks for the bubble would otherwise cover it.
    Lift(true);
    CloseButton->node->SetActive(true);
    PlaySound("g_btn_gen");
    textObj->SetActive(true);
    textObj->Child(0)->SetActive(i != kPower);
    textObj->Child(1)->SetActive(i == kPower);
    // CloseDesc needs this to know which of the two children to shrink.
    lastIndex = i;

    if (i == kCoins) SetObjectPos(kCoinsTitle, moneyNum_text->node);
    if (i == kPower) SetPowerDetailPos();
    if (i == kDiamonds) SetObjectPos(kDiamondsTitle, diamondNum_text->node);
    // Cut to two decimals and not rounded, so a rating of 4.999 reads 4.99 and not a full 5.
    if (i == kRating) SetObjectPos(kRatingTitle, star, Format("（{0}）", std::trunc(Wallet().StarNum() * 100) / 100));
}

void TopUIPanel::CloseDesc() {
    const Handle<Node> bubble = textObj->Child(lastIndex == kPower ? 1 : 0);
    // The bar goes down only after the bubble has shrunk, or a sheet could cover it halfway. Until
    // then textObj is still active, so another ShowDesc closes again and opens nothing.
    AnimTool::Instance().DoScaleAnim(bubble, 0, 0, kPopSeconds, [this] {
        textObj->SetActive(false);
        Lift(false);
    });
    PlaySound("d_click");
    // The catcher goes at once, without waiting for the animation, so it doesn't swallow taps
    // meanwhile.
    CloseButton->node->SetActive(false);
}

void TopUIPanel::Lift(bool overDialogs) {
    const Handle<Node> layer = UIPanelManager::Instance().LayerOf(overDialogs ? UILevel::Front : UILevel::Bottom);
    // The bar is moved and stretched to its new parent only when the layer changes. Becoming the
    // last sibling happens each time, to keep it above whatever joined the layer since.
    if (node->Parent() != layer) {
        node->SetParent(layer, Keep::Local);
        node->Stretch();
    }
    node->SetAsLastSibling();
}

void TopUIPanel::SetObjectPos(int title, Handle<Node> parent, std::string_view param) {
    name_text->SetText(LanguageMgr::GetTranstion(kDescSheet, title).append(param));
    desc_text->SetText(LanguageMgr::GetTranstion(kDescSheet, title + 1));
    // Only the rating's bubble opens unmirrored here; those of coins and diamonds face the other
    // way.
    PopUp(textObj->Child(0), parent, parent == star ? 1 : -1);
}

void TopUIPanel::SetPowerDetailPos() {
    m_powerName->SetText(LanguageMgr::GetTranstion(kDescSheet, kPowerTitle));
    m_powerDesc->SetText(LanguageMgr::GetTranstion(kDescSheet, kPowerTitle + 1));
    m_rest->SetText(LanguageMgr::GetTranstion(kDescSheet, kSparePowerLabel));
    m_count->SetText(FormatNumber(Facilities().RemainPower()));
    // The tutorial keeps the player's hands on its own steps.
    kitchen_btn->node->SetActive(!GuideMgr::Instance().isGuideIng && !UIMgr::IsShowing("KitchenPanel") &&
                                 economy::BuildAreaMgr::Instance().GetIsUnLockAreaById(economy::kKitchenArea));
    PopUp(textObj->Child(1), powerNum_text->node, 1);
}

void TopUIPanel::GoToKitchen() {
    CloseDesc();
    // Open panels are hidden before the kitchen's sheet is asked for; in the other order the sheet
    // itself could be hidden with them.
    UIPanelManager::Instance().HideUIByUILevel(UILevel::Dialog);
    UIPanelManager::Instance().HideUIByUILevel(UILevel::View);
    economy::BuildUpgradeMgr::Instance().BuildUnLockAndUpgrade(nullptr, economy::kKitchenArea);
}

void TopUIPanel::PopUp(Handle<Node> bubble, Handle<Node> parent, float facing) {
    bubble->SetPosition(parent->Position());
    bubble->SetLocalScale({0, 0, 1});
    // The scale grows from 0 to facing across and 1 upwards, so a facing of -1 ends mirrored. The
    // children's own -1 cancels that, and their text reads the right way.
    AnimTool::Instance().DoScaleAnim(bubble, facing, 1, kPopSeconds);
    // A mirrored bubble's contents are mirrored back.
    for (const Handle<Node>& child : bubble->Children()) child->SetLocalScale({facing, 1, 1});
}

void TopUIPanel::ShowFinishMissionTip() {
    if (MissionMgr::Instance().GetCurMissionState() != MissionMgr::kComplete) return;
    missionRect->SetActive(true);
    missionText->SetText(LanguageMgr::GetTranstion(9, 5));
    // The new words can change the strip's width, which the slide below reads from Size().
    RebuildLayout(missionRect);
    missionRect->SetAnchoredPosition({kStripHiddenX, missionRect->AnchoredPosition().y});
    // An earlier strip may still have its delayed exit waiting, which would pull this one away too
    // soon.
    KillTweens(missionRect);
    // A strip 300 wide slides from -10 to 298.
    tween::MoveAnchored(missionRect, tween::X, missionRect->Size().x - kStripOverlap, kPopSeconds)
        .SetEase(Ease::OutBack);
    // Both tweens start now, so the delay includes the 0.3 seconds of sliding in, and the strip
    // rests for about 2.2 seconds.
    tween::MoveAnchored(missionRect, tween::X, kStripHiddenX, kPopSeconds)
        .SetDelay(kStripStaySeconds)
        .OnComplete([this] { missionRect->SetActive(false); });
    PlaySound("g_task_tips");
}

// The pool grows only when all its texts are in flight. The caller must activate the text it gets,
// as StartFloating does, or the next call would hand out the same one.
Handle<Text> TopUIPanel::FreePowerText() {
    const auto free = std::ranges::find_if(texts, [](Handle<Text> text) { return !text->node->IsActive(); });
    if (free != texts.end()) return *free;
    return texts.emplace_back(Instantiate(addPower->node, group)->Get<Text>());
}

void TopUIPanel::ShowPowerCount(std::string_view num) {
    const Handle<Text> text = FreePowerText();
    StartFloating(text, powerNum_text->node, num);
    AnimTool::Instance().TextMoveY(text, [text] { text->node->SetActive(false); });
}

void TopUIPanel::ShowTextAnim(int /*id*/, std::string_view num, Action action) {
    // There is a single addCount, so a second call while it floats starts it again from the coin
    // counter.
    StartFloating(addCount, moneyNum_text->node, num);
    AnimTool::Instance().TextScaleAndMoveY(addCount, moneyNum_text, std::move(action));
}

Handle<Node> TopUIPanel::GetFlyAniTfById(int id) const {
    switch (id) {
        case CurrencyType::Coin: return money;
        case CurrencyType::Star: return star;
        case CurrencyType::Bottle: return power;
        case CurrencyType::Diamond: return diamond;
        default: return {};
    }
}

Handle<Node> TopUIPanel::GetMoneyTf() const {
    return moneyNum_text->node;
}

Handle<Node> TopUIPanel::GetBuffTxtTf() const {
    return buffTxt->node;
}

Vec3 TopUIPanel::ProgressPos() {
    const Rect bar = fill_img->node->LocalRect();
    // Moves fxParent as well as measuring, so it has to be called before PlayStarFx. A bar from
    // -100 to 100 filled to 0.25 gives a local x of -50.
    fxParent->SetPosition(fill_img->node->ToWorld({Lerp(bar.min.x, bar.max.x, fill_img->Fill()), 0, 0}));
    return fxParent->Position();
}

void TopUIPanel::PlayStarFx() {
    fx->Play();
}

}  // namespace screens
