/*
 * Keeps the set of InputBlocks that are held and shows the mask while that set isn't empty.
 * Holding and releasing change the set first and then call RefreshMask, which brings the panel
 * into line with it.
 */
#include "framework/panels/mask_panel.h"

#include <set>

#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"

namespace framework {
namespace {

using Holders = std::set<const InputBlock*>;

void RefreshMask() {
    if (!UIPanelManager::Existing()) return;
    const bool blocked = InputBlock::IsAnyHeld();
    if (blocked != UIMgr::IsShowing<MaskPanel>()) blocked ? UIMgr::ShowPanel<MaskPanel>() : UIMgr::HideUI<MaskPanel>();
    if (const auto panel = UIMgr::GetUI<MaskPanel>()) panel->maskImage->node->SetActive(blocked);
}

}  // namespace

void MaskPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(maskImage);
}

void InputBlock::Hold() {
    Service<Holders>().insert(this);
    RefreshMask();
}

void InputBlock::Release() {
    auto* holders = FindService<Holders>();
    // Runs from the destructor too, perhaps when the set or the world is gone, so both are looked
    // up without being created. A second Release erases nothing and stops here.
    if (holders && holders->erase(this) > 0 && FindService<World>()) Guarded(RefreshMask);
}

bool InputBlock::IsAnyHeld() {
    return !Service<Holders>().empty();
}

void InputBlock::ReleaseAll() {
    Service<Holders>().clear();
    RefreshMask();
}

}  // namespace framework
