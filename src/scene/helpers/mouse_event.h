// A widget that explains itself, once, when it is tapped.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "namespaces.h"

namespace engine {
class Text;
}

namespace scene {

class MouseEvent : public PointerHandler {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    Handle<Node> info;
    Handle<Text> nameLabel, descLabel;
    /// Text references.
    std::vector<int> nameText{1, 1}, descText{1, 1};
    bool isActive = false;

protected:
    void OnStart() override { info->SetActive(isActive); }
};

}  // namespace scene
