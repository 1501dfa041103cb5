// What a canvas asks of the components below it as it draws them and looks for what a finger touches.
#pragma once

#include "engine/world/node.h"

namespace engine {

class Painter;
struct PaintState;

class Widget : public Component {
public:
    /// Changes how the node and everything below it is drawn.
    virtual void Restyle(PaintState&) const {}
    /// In the node's own coordinates; the painter already holds its transform, opacity and clip.
    virtual void Paint(Painter&) {}

    /// Whether a touch inside the node's rectangle stops here.
    virtual bool CatchesPointer() const { return false; }
    /// False makes a touch at this point pass through the node and everything below it.
    virtual bool AdmitsPointer(Vec2 /*screenPoint*/) const { return true; }
};

}  // namespace engine
