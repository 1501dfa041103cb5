/*
 * Announces one new couple, customer or special guest on a card and acts on the press that
 * dismisses it. OnShow chooses the card's half from the payload, fills it and schedules the
 * button, which stays hidden for a moment while touches pass through. The two close handlers share
 * the answered flag, so whichever button is pressed acts once per showing. OnHide then sends a
 * highlight towards the main panel's button and raises an event.
 */
#include "activities/couples/new_hand_book_panel.h"

#include "activities/catalogue/cus_map_panels.h"
#include "activities/couples/love_data_mgr.h"
#include "config/app_const.h"
#include "config/tables/activities.h"
#include "economy/wallet/love_map_attribute.h"
#include "engine/animation/animator.h"
#include "engine/animation/panel_skeleton.h"
#include "engine/animation/particles.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_mgr.h"
#include "framework/startup/game_mgr.h"
#include "scene/camera/camera_moves.h"
#include "scene/helpers/scene_effects.h"
#include "screens/main/bars/main_panel.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "services/offers/ad_spot_event_data.h"

namespace activities {

namespace {

constexpr float kCustomerButtonDelay = 0.25f, kLoveButtonDelay = 1;
constexpr float kGuestFlight = 1;
constexpr std::string_view kBurstClip = "adBufferEff";

AssetRef<Sprite> CustomerIcon(std::string_view name) {
    return AssetMgr::Instance().LoadTexture("CusIcon", name);
}

}  // namespace

void NewHandBookPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(cus_obj, love_obj, cusRotationAnim, loveRotationAnim, top1_text, cusName_text, top2_text, typeName_text,
         attribute_text, cusIcon_img, Icon2_img, blue_btn, red_btn, fx, sg, traits_card, traits_text);
}

void NewHandBookPanel::OnInit() {
    // The clip is authored as the rays leaving; played backwards and fast, they burst in.
    for (const Handle<Animator>& anim : {cusRotationAnim, loveRotationAnim}) anim->SetClipSpeed(kBurstClip, -2);
    blue_btn->onClick.Add(this, &NewHandBookPanel::CloseCustomer);
    red_btn->onClick.Add(this, &NewHandBookPanel::CloseLove);
}

// The payload is tried in a fixed order: a couple first, then a customer, then the guest id. When
// none of them leads to something to show, the panel closes itself before any button is scheduled.
void NewHandBookPanel::OnShow(const PanelPayload& payload) {
    data = payload.As<NewHandBookPanelData>();
    if (!data) return Close();
    // A close handler leaves the flag true, so without this reset the next showing could not be
    // dismissed.
    answered = false;
    const bool isLove = data->love != nullptr;
    cus_obj->SetActive(!isLove);
    love_obj->SetActive(isLove);
    // Both are hidden whichever half is shown, since a button from the previous showing may still
    // be active.
    blue_btn->node->SetActive(false);
    red_btn->node->SetActive(false);
    // Nothing on the card can be meant before its button shows, so a touch till then goes to what lies beneath.
    LetTouchesThrough(true);

    if (isLove) {
        const auto row = LoveDataMgr::RowOf(*data->love);
        if (!row) return Close();
        PlaySound("g_new_love");
        loveRotationAnim->Play(kBurstClip);
        Icon2_img->SetSprite(AssetMgr::Instance().LoadTexture(row->iconAssetAB, row->iconAsset));
        attribute_text->SetText(economy::LoveMapAttribute::GetDescribe(*row, false));
        typeName_text->SetText(LanguageMgr::GetTranstion(row->typeName));
        top2_text->SetText(LanguageMgr::GetTranstion(10, 10));
        fx->Play();
        After(kLoveButtonDelay, [this] { DelayRedBtn(); });
        return;
    }

    cusRotationAnim->Play(kBurstClip);
    sg->Play("again", true);
    top1_text->SetText(LanguageMgr::GetTranstion(10, 8));
    // A name alone says nothing of what a new guest means for the restaurant.
    std::vector<std::string> traits;
    if (const auto& variant = data->customer) {
        PlaySound("g_new_customer");
        cusIcon_img->SetSprite(CustomerIcon(variant->CusIcons()));
        cusName_text->SetText(LanguageMgr::GetTranstion(variant->Character()));
        if (const auto likes = variant->enjoyStall()) traits.push_back(*likes);
        // The text must be both present and not empty, or the joined traits would gain a blank
        // line.
        if (const auto knack = CusMapInfoPanel::ShowBuffText(*variant)[0]; knack && !knack->empty()) {
            traits.push_back(*knack);
        }
    } else if (const auto guest = config::CustomerSpecial_DataBase::GetPropertyByID(data->guestId)) {
        cusIcon_img->SetSprite(CustomerIcon(guest->IconName));
        cusName_text->SetText(LanguageMgr::GetTranstion(guest->Name));
        // The intro is looked up by two numbers, so a shorter list adds no trait.
        if (guest->Intro.Count() >= 2) traits.push_back(LanguageMgr::GetTranstion(guest->Intro[0], guest->Intro[1]));
    } else {
        return Close();
    }
    // A card with no traits is hidden. With two, the text takes one line for each.
    traits_card->SetActive(!traits.empty());
    traits_text->SetText(fmt::format("{}", fmt::join(traits, "\n")));
    After(kCustomerButtonDelay, [this] { DelayBlueBtn(); });
}

// The card starts to take touches only now, together with its button.
void NewHandBookPanel::DelayBlueBtn() {
    blue_btn->node->SetActive(true);
    LetTouchesThrough(false);
}

void NewHandBookPanel::DelayRedBtn() {
    red_btn->node->SetActive(true);
    LetTouchesThrough(false);
}

// Returns the first button that is both visible and interactable. During the delay both are
// inactive, so the result is empty.
Handle<Button> NewHandBookPanel::ClosingButton() const {
    for (const Handle<Button>& button : {blue_btn, red_btn}) {
        if (button->node->IsActiveInTree() && button->IsInteractable()) return button;
    }
    return {};
}

// A new customer ends with the icon request. For a guest, only kInvestor has a follow-up, and only
// while its figure is in the scene and not leaving.
void NewHandBookPanel::CloseCustomer() {
    if (std::exchange(answered, true)) return;
    PlaySound("g_btn_gen");
    // Holds its own reference to the payload, so the code after Close does not depend on the
    // panel's member.
    const auto shown = data;
    Close();
    if (shown->customer) {
        screens::RobotDataMgr::Instance().GetIconByType(1, {shown->customer->id, shown->customer->index});
        return;
    }
    // Asked at the press rather than when the card opened, because the guest may have begun to
    // leave meanwhile. Without a guestIsLeaving function, a guest with a figure counts as staying.
    const bool isComing = shown->guest && (!shown->guestIsLeaving || !shown->guestIsLeaving());
    if (shown->guestId != kInvestor || !isComing) return;
    Events().TriggerEvent(EventKey::FocusOnTarget,
                          scene::CameraMoveData{.pos = shown->guest->Position(), .moveTime = kGuestFlight});
    const int seconds = config::AppConst().comIntParam4[0];
    // Scheduled on GameMgr and capturing only the number, so it does not rely on the closed panel.
    // The delay equals the camera's move time, which puts the event at the end of the flight.
    GameMgr::Instance().After(kGuestFlight, [seconds] {
        Events().TriggerEvent(EventKey::AdSpotEvent, services::AdSpotEventData{.index = 0, .time = seconds});
    });
}

void NewHandBookPanel::CloseLove() {
    if (std::exchange(answered, true)) return;
    PlaySound("g_btn_gen");
    // The manager receives the entry before the panel closes.
    LoveDataMgr::Instance().SetData(data->love);
    Close();
}

void NewHandBookPanel::OnHide() {
    fx->Stop();
    // Without the main panel the highlight ends at the origin, where it also starts.
    Vec3 target(0);
    if (const auto bar = UIMgr::GetUI<screens::MainPanel>()) target = bar->GetCusMapBtnTf()->Position();
    scene::LocalCommonUtil::FlyHighlightEffects(Vec3(0), target, {}, true, 3, 1, 1, 0);
    Events().TriggerEvent(EventKey::CusRedRoot);
}

}  // namespace activities
