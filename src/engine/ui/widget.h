// What a canvas asks of the components below it as it draws them and looks for what a finger touches.
#pragma once

#include "engine/world/node.h"

namespace engine {

class Graphic;
class Painter;
struct PaintState;

class Widget : public Component {
public:
    Widget* AsWidget() final { return this; }
    /// Changes how the node and everything below it is drawn.
    virtual void Restyle(PaintState&) const {}
    virtual Graphic* AsGraphic() { return nullptr; }

    /// Whether a touch inside the node's rectangle stops here.
    virtual bool CatchesPointer() const { return false; }
    /// False makes a touch at this point pass through the node and everything below it.
    virtual bool AdmitsPointer(Vec2 /*screenPoint*/) const { return true; }
};

}  // namespace engine
