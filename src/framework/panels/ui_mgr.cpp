/*
 * Forwards each call by panel name to the one UIPanelManager, which holds all the state.
 */
#include "framework/panels/ui_mgr.h"

#include "framework/panels/ui_panel_manager.h"

namespace framework {

void UIMgr::Init() {
    UIPanelManager::Instance().Init();
}

void UIMgr::ShowPanel(std::string_view panelName, const PanelPayload& uiDataBase,
                      const std::vector<std::string>& conditonPanelType) {
    UIPanelManager& panels = UIPanelManager::Instance();
    // IsCanShowUI is more than a test: when other panels than the named ones are showing, it parks
    // the request with its payload, and the manager's HideUI tries it again later.
    if (panels.IsCanShowUI(panelName, uiDataBase, conditonPanelType)) panels.ShowUI(panelName, uiDataBase);
}

void UIMgr::HideUI(std::string_view name, Action action) {
    UIPanelManager::Instance().HideUI(name, std::move(action));
}

void UIMgr::HideAllUI(bool hideAll) {
    UIPanelManager::Instance().HideAllUI(hideAll);
}

Handle<UIBase> UIMgr::GetUI(std::string_view name) {
    return UIPanelManager::Instance().GetUIByAllUIDic(name);
}

bool UIMgr::IsShowing(std::string_view name) {
    return UIPanelManager::Instance().IsShowing(name);
}

}  // namespace framework
