// Plays the sprite beside it as a sheet of frames.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace framework {

class SecqueAnimation : public Component {
public:
    /// Rows and columns, and frames a second.
    int rol = 1, col = 1, speed = 10;

    void PauseAnimation();
    void ResumeAnimation();
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;
};

}  // namespace framework
