// Short feedback for the player, with its panel opened on demand.
#pragma once

#include "framework/base/singleton.h"
#include "framework/language/language_mgr.h"

namespace framework {

class TipCommonTool : public CSingleton<TipCommonTool> {
public:
    void ShowTip(std::string_view str);
    /// Just above what the player tapped, rather than in the usual place.
    void ShowTipNear(Handle<Node> tapped, std::string_view str);
    /// By a text reference and its arguments, as LanguageMgr takes them.
    template <class... Args>
    void ShowTip(LanguageMgr::Reference arr, const Args&... objs) {
        ShowTip(LanguageMgr::GetTranstion(arr, objs...));
    }
    template <class... Args>
    void ShowTip(int sheet, int index, const Args&... objs) {
        ShowTip(LanguageMgr::GetTranstion(sheet, index, objs...));
    }

    /// The top bar says so, if a mission waits to be collected.
    void ShowMissionTip();
    /// A burst of the item, if it is coins or diamonds.
    void PlayFX(int id);
};

}  // namespace framework
