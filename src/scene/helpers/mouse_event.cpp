/*
 * Places a translated name and description at the tapped widget.
 */
#include "scene/helpers/mouse_event.h"

#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"

namespace scene {

void MouseEvent::Bind(Fields& fields) {
    BIND(info, nameLabel, descLabel, nameText, descText, isActive);
}

void MouseEvent::OnPointerClick(const PointerEvent&) {
    // The first tap finds false and shows `info`; each later one finds true and hides it.
    info->SetActive(!std::exchange(isActive, true));
    info->SetPosition(node->Position());
    nameLabel->SetText(LanguageMgr::GetTranstion(nameText));
    descLabel->SetText(LanguageMgr::GetTranstion(descText));
}

}  // namespace scene
