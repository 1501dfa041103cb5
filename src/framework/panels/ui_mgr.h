// Shows, hides and fetches panels by class. The class needs only to be declared, except for GetUI.
#pragma once

#include "framework/panels/ui_base.h"

namespace framework::UIMgr {

void Init();

/// `conditonPanelType` names the only panels that may be showing; until that is so, the show waits.
void ShowPanel(std::string_view panelName, const PanelPayload& uiDataBase = {},
               const std::vector<std::string>& conditonPanelType = {});
void HideUI(std::string_view name, Action action = {});
void HideAllUI(bool hideAll);
Handle<UIBase> GetUI(std::string_view name);
bool IsShowing(std::string_view name);

template <class T>
void ShowPanel(const PanelPayload& uiDataBase = {}, const std::vector<std::string>& conditonPanelType = {}) {
    ShowPanel(TypeName<T>(), uiDataBase, conditonPanelType);
}

template <class T>
void HideUI(Action action = {}) {
    HideUI(TypeName<T>(), std::move(action));
}

/// Showing or not; empty if it was never loaded.
template <class T>
Handle<T> GetUI() {
    return GetUI(TypeName<T>()).template As<T>();
}

template <class T>
bool IsShowing() {
    return IsShowing(TypeName<T>());
}

template <class T>
Handle<T> OpenUIAndReturnThis(const PanelPayload& uiDataBase = {}) {
    ShowPanel<T>(uiDataBase);
    return GetUI<T>();
}

}  // namespace framework::UIMgr
