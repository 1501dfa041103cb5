// Tabs for a catalogue in three parts. Each goes beside a Toggle, and shows its own part whenever that changes.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace screens {

class CatalogueTab : public Component {
public:
    void Bind(Fields& fields) override;

    void OnToggleClick();

protected:
    void OnStart() override;
    virtual Handle<Node> OwnPanel() const = 0;

    Handle<Node> Stallpanel, Decorapanel, Facilitypanel;
};

class StallToggleControl : public CatalogueTab {
    Handle<Node> OwnPanel() const override { return Stallpanel; }
};

class DecoraPanelControl : public CatalogueTab {
    Handle<Node> OwnPanel() const override { return Decorapanel; }
};

class FacilityPanelControl : public CatalogueTab {
    Handle<Node> OwnPanel() const override { return Facilitypanel; }
};

}  // namespace screens
