/*
 * Runs the browsing that the chair and cook panels share. ShowArea loads the area's pieces and
 * sets up the grid; a choice in the grid then moves the camera and calls the derived panel's
 * ShowItem. The grid's index and the builds list must stay in step, as Chosen looks up one with
 * the other. The arrows either refill the same panel or swap it for the other kind.
 */
#include "screens/facilities/furniture/area_browser_panel.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/effects/build_effect_utils.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_mgr.h"
#include "scene/camera/camera_moves.h"
#include "screens/facilities/shell/facility_panel.h"

namespace screens {

using namespace economy;

void AreaBrowserPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(grid, details, Icon_img, curLevel_text, title_text, name_text, desc_text, kind_text, left_btn, right_btn);
}

void AreaBrowserPanel::OnInit() {
    grid->describe = [this](int index) { return StateOf(index); };
    grid->onChosen.Add(this, &AreaBrowserPanel::ClickSwitchChangeImage);
    left_btn->onClick.Add(this, &AreaBrowserPanel::LeftBtn);
    right_btn->onClick.Add(this, &AreaBrowserPanel::RightBtn);
}

// The camera is released only if a piece was chosen. Taking the position out with exchange keeps a
// second hide from sending the event again.
void AreaBrowserPanel::OnHide() {
    if (const std::optional<Vec3> point = std::exchange(targetPos, {})) {
        Events().TriggerEvent(EventKey::MoveCamerToTargetPos2, scene::CameraViewMove{*point, false, 0});
    }
}

void AreaBrowserPanel::ShowArea(int area, int id, int entry) {
    areaIndex = area;
    InitBuildsList();
    if (builds.empty()) return Close();
    SwitchTitle();
    LeftAndRightBtn();

    const int count = std::ssize(builds), chosen = GetIndexById(id, entry);
    // A building that isn't found, or an entry past the end, falls back to the first piece.
    grid->Init(count, chosen >= 0 && chosen < count ? chosen : 0);
}

// With ids 5, 7, 7, 7, asking for id 7 and entry 2 gives 1 + 2 = 3. The result isn't checked
// against the end of the list; ShowArea does that.
int AreaBrowserPanel::GetIndexById(int id, int entry) const {
    const auto first = std::ranges::find(builds, id, &BuildDataModel::id);
    if (first == builds.end()) {
        LogError(fmt::format("没有找到{}", id));
        return -1;
    }
    return static_cast<int>(first - builds.begin()) + std::max(entry, 0);
}

void AreaBrowserPanel::InitBuildsList() {
    builds = BuildUpgradeMgr::GetCurAreaById(areaIndex);
}

void AreaBrowserPanel::SwitchTitle() {
    title_text->SetText(LanguageMgr::GetTranstion(BuildAreaMgr::GetBpTable(areaIndex)->name));
}

void AreaBrowserPanel::LeftAndRightBtn() {
    btns = BuildAreaMgr::Instance().GetBoundAreas(areaIndex);
    left_btn->node->SetActive(btns[0] != -1);
    right_btn->node->SetActive(btns[1] != -1);
}

void AreaBrowserPanel::ClickSwitchChangeImage() {
    targetPos = BuildUpgradeMgr::GetPositionById(Chosen());
    Events().TriggerEvent(EventKey::MoveCamerToTargetPos2, scene::CameraViewMove{*targetPos, true, 0});
    ShowItem();
}

void AreaBrowserPanel::ShowText(const config::Ints& name, const config::Ints& desc) {
    name_text->SetText(LanguageMgr::GetTranstion(name) + ":");
    desc_text->SetText(LanguageMgr::GetTranstion(desc));
    ShowKind(*kind_text, BuildMgr::GetBuildInital_Property(Chosen().id)->BuildComName, LanguageMgr::GetTranstion(name));
}

// Level 0 means not built yet.
void AreaBrowserPanel::Highlight() const {
    if (Chosen().level <= 0) return BuildEffectUtils::Instance().CanelCGradientEff();
    BuildUpgradeMgr::PlayCGradientEffByType(Chosen());
}

// An area without buildings leaves the panel as it is. Between two areas outside the kitchen the
// panel shows itself again with new data and never hides, so the camera isn't released in between.
// To or from the kitchen, this panel closes and the other kind opens.
void AreaBrowserPanel::GoTo(int area) {
    const Builds there = BuildMgr::GetBuildDatasByArea(area);
    if (there.empty() || area == areaIndex) return;
    const int id = there.front()->id;
    if (area != kKitchenArea && areaIndex != kKitchenArea) return OnShow(ChairPanelData(area, id, 0));
    Close();
    if (area == kKitchenArea) return UIMgr::ShowPanel<CookPanel>(CookPanelData(area, id, -1));
    UIMgr::ShowPanel<ChairPanel>(ChairPanelData(area, id, 0));
}

}  // namespace screens
