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
