// A waiting overlay that gives up by itself.
#pragma once

#include "framework/base/coroutine_manager.h"
#include "framework/panels/ui_mgr.h"

namespace framework {

class UILoading : public UIBase {
public:
    static constexpr float kPatienceSeconds = 10;

    void OnShow(const PanelPayload&) override {
        isShowing = true;
        CoroutineManager::Instance().DelayToDo(kPatienceSeconds, [] { UIMgr::HideUI<UILoading>(); });
    }
    void OnHide() override { isShowing = false; }

    bool isShowing = false;
};

}  // namespace framework
