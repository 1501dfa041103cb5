// Turns the graphic beside it into a black shade whose strength varies across it.
#pragma once

#include "engine/ui/graphic.h"
#include "namespaces.h"

namespace framework {

class GraphicColor : public MeshEffect {
public:
    /// At the top corners, down the middle, and at the bottom corners.
    float _topAlpha = 0, _midAlpha = 0, _botAlpha = 0;

    void Paint(Painter& painter) override;
    void Bind(Fields& fields) override;
};

}  // namespace framework
