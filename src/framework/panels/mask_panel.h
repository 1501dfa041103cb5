// The invisible sheet that swallows touches while the camera glides or a timed action waits.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Image;
}

namespace framework {

/// Ask for it with an InputBlock rather than showing it directly, so that one user can't lift another's mask.
class MaskPanel : public UIBase {
public:
    void Bind(Fields& fields) override;

    Handle<Image> maskImage;
};

/// Touches are blocked while any of these is held. It lets go when destroyed, so a routine that is stopped halfway
/// doesn't leave the screen dead.
class InputBlock {
public:
    InputBlock() = default;
    ~InputBlock() { Release(); }
    InputBlock(const InputBlock&) = delete;

    void Hold();
    void Release();

    static bool IsAnyHeld();
    /// For a chapter change.
    static void ReleaseAll();
};

}  // namespace framework
