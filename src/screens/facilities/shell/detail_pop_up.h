// A box inside a panel that pops up over a dimmed screen when its node is shown. Its layout is <detail-pop-up>.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace screens {

class DetailPopUp : public Component {
public:
    void Bind(Fields& fields) override;
    /// Shrinks away, and then hides its node.
    void Close();

protected:
    /// For a box whose sheet calls its backdrop and its box by other names.
    void BindBox(Fields& fields, std::string_view backdrop, std::string_view box);
    void OnWake() override;
    void OnEnable() override;

private:
    Handle<Button> closeBtn;
    Handle<Image> blackBG;
    Handle<Node> background;
    /// What the box shrinks to before it hides.
    float closedScale = 0.1f;
};

}  // namespace screens
