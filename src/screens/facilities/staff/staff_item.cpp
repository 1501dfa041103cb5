/*
 * Draws one member of staff and sells the hire or the next promotion through an OfferView.
 * BindData copies the data, takes the level from StaffMgr's own model and fills the row. A
 * purchase comes back through OnBought, which fetches fresh data, runs BindData again and then
 * calls OnPromoted for a level above the first. StaffElement adds the area's name on the same
 * path.
 */
#include "screens/facilities/staff/staff_item.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/facilities/facility_tables.h"
#include "economy/purchases/purchases.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/widgets/button_extend.h"
#include "scene/camera/camera_moves.h"
#include "screens/facilities/shell/level_bar.h"
#include "screens/facilities/shell/offer_view.h"
#include "staff/staff_controller.h"

namespace screens {

using economy::BuildAreaMgr;
using staff::StaffMgr;

namespace {

constexpr int kNoArea = -1, kNoStall = -1;

/// The name of the area that the member works in, if any.
std::string UnlockCondition(const config::Staff_Property& row) {
    // StaffElement relies on the empty text to leave out its brackets.
    if (row.UnlockAreaId == kNoArea) return {};
    if (row.UnlockAreaId == economy::kStallHallArea) return LanguageMgr::GetTranstion(38, 19);
    return LanguageMgr::GetTranstion(BuildAreaMgr::GetBpTable(row.UnlockAreaId)->name);
}

std::string SkillDescription(const config::Staff_Property& row) {
    // Only the first entry is tested, so the list must not be empty. With kNoStall there, the
    // description takes no stall names.
    if (row.priorityPutOn[0] == kNoStall) return LanguageMgr::GetTranstion(row.SkillDesc);
    return LanguageMgr::GetTranstion(row.SkillDesc, economy::FacilityTables::GetStallNames(row.priorityPutOn));
}

}  // namespace

void StaffItem::Bind(Fields& fields) {
    BIND(Icon, fillImg, staffName, staffPost, skillDesc, skillValue, curLevel, tipText);
    BIND(levelObj, shade, badgeObj, tipObj, offer, upgradeAnim, btnSprite);
}

void StaffItem::OnEnable() {
    Events().RegisterEvent(EventKey::CommonEvent, this, &StaffItem::RefreshButton);
}

void StaffItem::OnDisable() {
    Events().RemoveListening(this);
    upgradeAnim->node->SetActive(false);
}

// Sold here rather than on waking: a list fills the rows that it makes while hidden, and those of a page that is still
// being shown, before they wake.
void StaffItem::BindData(const staff::StaffDataModle& data) {
    // Both lambdas read dataModle when they run, not now, so it may be assigned further down, and
    // a row that is bound to somebody else sells that member's upgrade.
    offer->Sell([this] { return economy::StaffUpgrade(dataModle.data->ID); }, [this] { OnBought(); });
    const staff::StaffRef model = StaffMgr::Instance().FindStaffById(data.data->ID);
    model->skillType = data.data->SkillType;
    dataModle = data;
    // The level comes from the model and not from `data`, and is capped: 12 in the model with a
    // maxLevel of 10 is drawn as 10.
    dataModle.level = std::min(model->level, data.data->maxLevel);

    const bool isHired = dataModle.level > 0;
    shade->SetActive(!isHired);
    levelObj->SetActive(isHired);
    skillValue->node->SetActive(isHired);
    ShowIdentity();
    ShowOffer();
    UpdateBadge(model->starLevel);
    // Somebody not yet hired has no skill value or level bar on show, so neither is filled.
    if (!isHired) return;
    UpdateSkillValue(model->starLevel);
    ProgressRule(dataModle.level);
}

void StaffItem::ShowIdentity() {
    const config::Staff_Property& row = *dataModle.data;
    Icon->SetSprite(AssetMgr::Instance().LoadTexture("StaffIcon", "staff_" + row.IconName));
    staffName->SetText(LanguageMgr::GetTranstion(row.Name));
    staffPost->SetText(LanguageMgr::GetTranstion(row.PoatName));
    skillDesc->SetText(SkillDescription(row));
}

void StaffItem::ShowOffer() {
    const config::Staff_Property& row = *dataModle.data;
    // Ids of 0 and below wait for no area, so only a positive one is looked up.
    const bool isCanUnlock = row.UnlockAreaId <= 0 || BuildAreaMgr::Instance().GetIsUnLockAreaById(row.UnlockAreaId);
    tipObj->SetActive(!isCanUnlock);
    offer->node->SetActive(isCanUnlock);
    if (!isCanUnlock) return tipText->SetText(LanguageMgr::GetTranstion(row.UnlockDes, UnlockCondition(row)));

    const int level = dataModle.level;
    const bool takesCoins = economy::StaffUpgrade(row.ID).currency == economy::CurrencyType::Coin;
    offer->build_btn->normalSprite = btnSprite.at(level == 0 ? 0 : 1);
    // A hire takes text 1, a promotion paid in coins text 3 and one paid otherwise text 6.
    offer->SetVerb(LanguageMgr::GetTranstion(13, level == 0 ? 1 : takesCoins ? 3 : 6));
    offer->Show();
    // OnBought comes through here after a purchase, so a held button stops on reaching the last
    // level of a stage.
    if (EndsStage(level)) offer->EndHold();
}

void StaffItem::UpdateSkillValue(int starLevel) {
    std::vector<FormatArg> values;
    for (const float value : dataModle.skillParam) values.emplace_back(NumberConvert::ConvertToFloat(value));
    std::string text = LanguageMgr::GetTranstionList(dataModle.data->SpInfo, values);
    // Stars speed up those who walk about.
    if (dataModle.data->SkillType >= staff::Role::kCook && starLevel > 0) {
        // The last parameter is a share, shown in percent: 0.25 gives +25%.
        text += Format("  <sprite=9> +{0}%", dataModle.skillParam.back() * 100);
    }
    skillValue->SetText(text);
}

void StaffItem::ProgressRule(int level) {
    LogInfo(fmt::format("进度条：{}", level));
    const bool isTop = level >= dataModle.data->maxLevel;
    // At the top the bar is simply full, and StageProgress isn't asked.
    fillImg->SetFill(isTop ? 1 : StageProgress(level));
    curLevel->SetText(isTop ? "Max" : Format("Lv.{0}", level));
}

void StaffItem::UpdateBadge(int starLevel) {
    badgeObj->SetActive(starLevel > 0);
    // The children are the stars, lit from the first on: with three children and a starLevel of 2,
    // children 0 and 1 show and 2 is hidden.
    for (int i = 0; i < badgeObj->ChildCount(); ++i) badgeObj->Child(i)->SetActive(i < starLevel);
}

void StaffItem::RefreshButton() {
    // The event can reach an enabled row before its first BindData, when there is no data and
    // OfferView has no source to ask.
    if (dataModle.data) offer->RefreshButton();
}

void StaffItem::OnBought() {
    const int id = dataModle.data->ID;
    // BindData is virtual, so a StaffElement renews its area text here as well.
    BindData(*StaffMgr::GetStaffData(id, StaffMgr::Instance().GetStaffModelLevelById(id)));
    // A hire has its entrance in the scene instead.
    if (dataModle.level > 1) OnPromoted();
}

void StaffItem::OnPromoted() {
    // Without a controller the camera stays where it is, but the animation still plays.
    if (const Handle<staff::StaffController> controller = staff::StaffController::Instance) {
        const Vec3 where = controller->GetStaffPosition(dataModle.data->ID);
        Events().TriggerEvent(EventKey::MoveCamerToTargetPos2, scene::CameraViewMove{where, true, 0});
    }
    PlayUpgradeAnim();
}

void StaffItem::PlayUpgradeAnim() {
    // Turning the node off first makes the effect start over if the last one is still showing. It
    // stays on afterwards until OnDisable hides it.
    upgradeAnim->node->SetActive(false);
    upgradeAnim->node->SetActive(true);
    upgradeAnim->Play("StaffUpgrade");
}

void StaffElement::Bind(Fields& fields) {
    StaffItem::Bind(fields);
    BIND(area_text);
}

void StaffElement::BindData(const staff::StaffDataModle& data) {
    StaffItem::BindData(data);
    const std::string area = UnlockCondition(*data.data);
    area_text->SetText(area.empty() ? "" : "（" + area + "）");
}

}  // namespace screens
