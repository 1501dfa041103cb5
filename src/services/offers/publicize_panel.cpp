/*
 * Sells one publicity campaign at a time for the open chapter and counts down what is left of it.
 * Refresh rebuilds the panel from the saved record: either a running campaign with the other cards
 * shut, or a choice that SelectXC fills in. The free and the paid button both lead through
 * RewardAdEvent to StartXC, which writes the record and calls Refresh again. PublicizeNode, a
 * separate component, polls the same record to show either the horn or the tip.
 */
#include "services/offers/publicize_panel.h"

#include "customers/catalogue/arrivals.h"
#include "economy/builds/build_mgr.h"
#include "economy/ids.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/clock.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/numbers/time_help.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/progress.h"
#include "framework/startup/game_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/offers/ad_spot_mgr.h"
#include "services/offers/publicize_mgr.h"

namespace services {
namespace {

using config::Publicity_DataBase;
using config::Publicity_Property;

constexpr int kFree = 0, kCoins = 1, kDiamonds = 4;
/// How much shows of the campaigns that can't be chosen while another runs.
constexpr float kShutCardAlpha = 0.45f;
// By table index; a campaign past the fourth is chosen without a sound.
constexpr std::string_view kSounds[] = {"g_publicize_news", "g_publicize_fm", "g_publicize_tv", "g_publicize_net"};

PublicizeSerData& Campaign() {
    return PlayerDataMgr::Record().GetPublicizeSerData();
}

/// While one runs the others can't be chosen, so they neither look nor press as if they could.
void ShutCards(const std::vector<Handle<Button>>& buttons, bool shut) {
    for (const Handle<Button>& button : buttons) {
        button->SetInteractable(!shut);
        button->node->GetOrAdd<OpacityGroup>()->alpha = shut ? kShutCardAlpha : 1;
    }
}

/// The chosen campaign stands out in gold.
void MarkChosen(const std::vector<Handle<Button>>& buttons, int chosen) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (const auto look = buttons[i]->node->Get<Image>())
            look->color = static_cast<int>(i) == chosen ? Color::Hex(0xffe08a) : Color::Hex(0xffffff);
    }
}

// Minutes don't roll over into hours: 125 gives 2:05 and 3725 gives 62:05.
std::string Clock(int seconds) {
    return Format("{0}:{1:00}", seconds / 60, seconds % 60);
}

}  // namespace

void PublicizePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(xcBtn, xcTxt, effEf, tag1_text, tag2_text, selectXC_text, ks_text, cjgg_text, cxsj_text, addRatio_text,
         costMoney_text, xczTxt, jd_img, coinIcon, cjgg_btn, ptgg_btn, xczObj, xcObj, adTagObj);
    BIND_OPTIONAL(itemIcons, sprites, colors);
}

void PublicizePanel::OnInit() {
    for (std::size_t i = 0; i < xcBtn.size(); ++i) {
        xcBtn[i]->onClick.Add(this, [this, i] { SelectXC(static_cast<int>(i), false); });
    }
    cjgg_btn->onClick.Add(this, &PublicizePanel::CJGGBtnClick);
    ptgg_btn->onClick.Add(this, &PublicizePanel::PTGGBtnClick);
}

void PublicizePanel::OnShow(const PanelPayload&) {
    Refresh();
}

void PublicizePanel::Refresh() {
    const PublicizeSerData& campaign = Campaign();
    tag1_text->SetText(LanguageMgr::GetTranstion(15, 12));
    tag2_text->SetText(LanguageMgr::GetTranstion(15, 12));
    selectXC_text->SetText(LanguageMgr::GetTranstion(15, 13));
    ks_text->SetText(LanguageMgr::GetTranstion(15, 20));
    cjgg_text->SetText(LanguageMgr::GetTranstion(15, 20));
    const auto& rows = Publicity_DataBase::All();
    for (std::size_t i = 0; i < xcTxt.size() && i < rows.size(); ++i)
        xcTxt[i]->SetText(LanguageMgr::GetTranstion(rows[i].name));

    // Asked before endTime is read below, since IsRunning may pull a saved endTime back to now
    // plus the campaign's length.
    isXCIng = PublicizeMgr::IsRunning();
    xczObj->SetActive(isXCIng);
    xcObj->SetActive(!isXCIng);
    effEf->SetActive(false);
    adTagObj->SetActive(false);
    if (lastSelectIndex >= 0 && lastSelectIndex < std::ssize(xcBtn)) xcBtn[lastSelectIndex]->SetInteractable(true);
    lastSelectIndex = -1;
    ShutCards(xcBtn, isXCIng);
    selectXC_text->node->SetActive(!isXCIng);

    if (isXCIng) {
        // Ids start at 1 and table indexes at 0, so campaign 3 is row 2 and card 2.
        lastSelectIndex = campaign.id - 1;
        pTable = Publicity_DataBase::GetPropertyByIndex(lastSelectIndex);
        addRatio_text->SetText(std::to_string(pTable->AddFlowRatio) + "%");
        remainTime =
            static_cast<int>(std::min<std::int64_t>(campaign.endTime - GameMgr::CurrentDateTime(), pTable->Time));
        ShowRemaining();
        xczTxt->SetText(LanguageMgr::GetTranstion(15, 19, LanguageMgr::GetTranstion(pTable->name)));
        if (lastSelectIndex < std::ssize(xcBtn)) {
            // ShutCards has just dimmed every card. The running one returns to full opacity but
            // still can't be pressed. Get finds its OpacityGroup because ShutCards added one where
            // it was lacking.
            xcBtn[lastSelectIndex]->SetInteractable(false);
            xcBtn[lastSelectIndex]->node->Get<OpacityGroup>()->alpha = 1;
            MarkChosen(xcBtn, lastSelectIndex);
            effEf->SetActive(true);
            if (effIndex != lastSelectIndex) {
                effEf->SetParent(xcBtn[lastSelectIndex]->node, Keep::Local);
                effEf->SetLocalPosition({0, 3.5f, 0});
                effIndex = lastSelectIndex;
            }
        }
    } else {
        // Nothing is written to the flow bonus here: the other chapter's campaign may still be running on it.
        SelectXC(kPreselected, true);
    }
    timer = 0;
}

void PublicizePanel::ShowRemaining() {
    cxsj_text->SetText(LanguageMgr::GetTranstion(15, 18) + "  " + Clock(std::max(remainTime, 0)));
    // Cast before dividing, so 90 of 120 seconds fill 0.75 of the bar rather than none. A campaign
    // of no length shows an empty bar instead of dividing by zero.
    jd_img->SetFill(pTable->Time > 0 ? static_cast<float>(remainTime) / static_cast<float>(pTable->Time) : 0);
}

std::int64_t PublicizePanel::PriceOf(const Publicity_Property& row) {
    // A BuyMultiple of 2.5 and an income of 1000 a minute make 2500. The float product can exceed
    // what 64 bits hold, where a plain cast would be undefined, so it goes through Saturate.
    if (row.BuyType == kCoins) {
        const float cost = row.BuyMultiple * static_cast<float>(economy::BuildMgr::GetEffPerMinGetCoin());
        return Saturate<std::int64_t>(cost);
    }
    return static_cast<std::int64_t>(row.BuyMultiple);
}

void PublicizePanel::SelectXC(int index, bool isReset) {
    // A press on the chosen card, or during a campaign, changes nothing. Refresh passes isReset to
    // get past this test and fill in the preselected card.
    if (!isReset && (index == lastSelectIndex || isXCIng)) return;
    const auto row = Publicity_DataBase::GetPropertyByIndex(index);
    if (!row) return;
    if (lastSelectIndex >= 0 && lastSelectIndex < std::ssize(xcBtn)) xcBtn[lastSelectIndex]->SetInteractable(true);
    lastSelectIndex = index;
    if (index < std::ssize(xcBtn)) xcBtn[index]->SetInteractable(false);
    MarkChosen(xcBtn, index);
    pTable = row;
    cxsj_text->SetText(LanguageMgr::GetTranstion(15, 18) + "  " + Clock(row->Time));
    jd_img->SetFill(1);
    addRatio_text->SetText(std::to_string(row->AddFlowRatio) + "%");
    if (itemIcons.size() > 1) coinIcon->SetSprite(itemIcons[row->BuyType == kDiamonds ? 1 : 0]);

    const bool paid = row->BuyType != kFree;
    if (paid) {
        // PTGGBtnClick charges this figure, so income that grows after the choice doesn't alter
        // the price until a card is chosen again.
        price = PriceOf(*row);
        const int item = row->BuyType == kDiamonds ? economy::CurrencyType::Diamond : economy::CurrencyType::Coin;
        costMoney_text->SetText(row->BuyType == kDiamonds ? NumberConvert::ConvertToFloat(row->BuyMultiple)
                                                          : NumberConvert::ConvertBigIntegerToFloat(price));
        // The wallet is looked at only when the card is chosen; its balance may differ by the time
        // of purchase, so PTGGBtnClick still heeds CoseItem's answer.
        const bool payable = BigInteger(price) <= economy::Wallet().GetItemNum(item);
        ptgg_btn->SetInteractable(payable);
        if (sprites.size() > 1) ptgg_btn->node->Get<Image>()->SetSprite(sprites[payable ? 0 : 1]);
        if (colors.size() > 1) costMoney_text->outlineColor = colors[payable ? 0 : 1];
    }
    ptgg_btn->node->SetActive(paid);
    cjgg_btn->node->SetActive(!paid);
    if (index < std::ssize(kSounds)) PlaySound(kSounds[index]);
}

void PublicizePanel::CJGGBtnClick() {
    if (isXCIng || !pTable || pTable->BuyType != kFree) return;
    AdSpotMgr::Instance().AddWatchAd(Placement::kPublicity);
    RewardAdEvent();
}

void PublicizePanel::PTGGBtnClick() {
    if (isXCIng || !pTable || pTable->BuyType == kFree) return;
    const int item = pTable->BuyType == kDiamonds ? economy::CurrencyType::Diamond : economy::CurrencyType::Coin;
    // Payment comes first, and without it nothing is granted. The price belongs to pTable's row
    // because SelectXC sets both together. A second press can't pay again: once started, the
    // campaign has set isXCIng.
    if (!economy::Wallet().CoseItem(item, price, true)) return;
    RewardAdEvent();
}

void PublicizePanel::RewardAdEvent() {
    PublicizeMgr& publicity = PublicizeMgr::Instance();
    // The table holds percent and the manager a fraction: 30 becomes 0.3. The id has to move with
    // it, because GetAddFlowRatio looks the bonus up again only when the saved id differs from
    // lastId.
    publicity.addFlowRatio = static_cast<float>(pTable->AddFlowRatio) / 100;
    publicity.lastId = pTable->ID;
    customers::CustomerLogic::ResetCnFlow(true);
    StartXC();
}

void PublicizePanel::StartXC() {
    PublicizeSerData& campaign = Campaign();
    campaign.id = pTable->ID;
    campaign.startTime = GameMgr::TotalSeconds(TimeHelp::GetNowTime());
    campaign.endTime = campaign.startTime + pTable->Time;
    Refresh();
}

void PublicizePanel::OnUpdate() {
    if (!isXCIng || !IsShowing()) return;
    timer += Time::Delta();
    if (timer < 1) return;
    timer = 0;
    // The clock stays at 0:00 for one more second. This count is only for display: Refresh then
    // checks the saved endTime, and reloads the remaining time if the campaign isn't over.
    if (--remainTime < 0) return Refresh();
    ShowRemaining();
}

void PublicizeNode::Bind(Fields& fields) {
    BIND(publicizeBtn, publicizeTip, hornObj);
}

void PublicizeNode::OnWake() {
    Events().RegisterEvent(EventKey::StartGuideEnd, this, &PublicizeNode::Refresh);
    publicizeBtn->onClick.Add(this, [] { UIMgr::ShowPanel<PublicizePanel>(); });
    Refresh();
}

void PublicizeNode::Refresh() {
    // Until the guide ends both nodes are hidden; afterwards the horn shows during a campaign and
    // the tip otherwise. StartGuideEnd calls this again to lift the block.
    isGuideEnd = screens::GuideMgr::Instance().IsEndGuide();
    // The record of whichever chapter is open now, not of the one the horn first saw.
    lastIsXCing = PublicizeMgr::IsRunning();
    hornObj->SetActive(isGuideEnd && lastIsXCing);
    publicizeTip->SetActive(isGuideEnd && !lastIsXCing);
}

void PublicizeNode::OnUpdate() {
    if (!isGuideEnd) return;
    timer += Time::Delta();
    if (timer < 1) return;
    timer = 0;
    // A start, an expiry or a change of chapter is noticed by asking about once a second, and the
    // nodes are touched only when the answer changes.
    if (PublicizeMgr::IsRunning() != lastIsXCing) Refresh();
}

}  // namespace services
