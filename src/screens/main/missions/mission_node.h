// The strip on the main screen that shows the current mission and opens its panel.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace screens {

class MissionNode : public Component {
public:
    void Bind(Fields& fields) override;

    /// The whole strip, and the marks of an active and a complete mission.
    Handle<Node> missObj, beginObj, fashionObj;
    Handle<Button> onClickBtn;
    Handle<Text> taskContent;

protected:
    void OnStart() override;

private:
    void MissionUpdateEvent();
    void MissionKillUpdate();
    void UIAniMove(int arg);

    std::string content;
    /// The last progress text.
    std::string schedule;
};

}  // namespace screens
