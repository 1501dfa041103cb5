// A line of feedback that fades in, stays a moment and fades out. TipCommonTool is the way to show one.
#pragma once

#include <optional>

#include "framework/panels/ui_base.h"

namespace engine {
class OpacityGroup;
class Text;
}  // namespace engine

namespace framework {

class TipPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;

    /// Replaces the tip that is showing, and starts its time again. Given what was tapped, it shows just above it,
    /// where the player is looking, rather than in its usual place.
    void PlayAnimation(std::string_view str, Handle<Node> near = {});

    Handle<Text> tip_text;
    Handle<OpacityGroup> canvas;

private:
    void Place(Handle<Node> near);

    std::optional<Vec3> home;
};

}  // namespace framework
