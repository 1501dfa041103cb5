/*
 * Switches between three panels by comparing handles: a tab activates the one its OwnPanel()
 * returns and deactivates the other two, so it needs all three bound.
 */
#include "screens/main/data/catalogue_tabs.h"

#include "engine/ui/controls/toggle.h"
#include "engine/world/fields.h"

namespace screens {

void CatalogueTab::Bind(Fields& fields) {
    BIND(Stallpanel, Decorapanel, Facilitypanel);
}

void CatalogueTab::OnStart() {
    node->Get<Toggle>()->onValueChanged.Add(this, [this](bool) { OnToggleClick(); });
}

void CatalogueTab::OnToggleClick() {
    for (const Handle<Node>& panel : {Stallpanel, Decorapanel, Facilitypanel}) panel->SetActive(panel == OwnPanel());
}

}  // namespace screens
