#include "framework/panels/tip_common_tool.h"

#include "framework/panels/tip_panel.h"
#include "framework/panels/ui_mgr.h"
#include "scene/rewards/offline_anim.h"
#include "screens/main/bars/top_ui_panel.h"

namespace framework {
namespace {

/// One that is on its way out is shown afresh. Empty if it can't be loaded.
template <class Panel>
Handle<Panel> MakeSureItIsUp() {
    if (!UIMgr::IsShowing<Panel>()) UIMgr::ShowPanel<Panel>();
    return UIMgr::GetUI<Panel>();
}

}  // namespace

void TipCommonTool::ShowTip(std::string_view str) {
    if (const auto tip = MakeSureItIsUp<TipPanel>()) tip->PlayAnimation(str);
}

void TipCommonTool::ShowTipNear(Handle<Node> tapped, std::string_view str) {
    if (const auto tip = MakeSureItIsUp<TipPanel>()) tip->PlayAnimation(str, tapped);
}

void TipCommonTool::ShowMissionTip() {
    if (const auto top = MakeSureItIsUp<screens::TopUIPanel>()) top->ShowFinishMissionTip();
}

void TipCommonTool::PlayFX(int id) {
    if (const auto overlay = MakeSureItIsUp<scene::OfflineAnim>()) overlay->PlayFX(id);
}

}  // namespace framework
