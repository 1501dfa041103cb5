// Turns a draw list into pixels with OpenGL ES 3.0. Its context must be current for the back end's whole life.
#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

class DrawList;

class GlBackend {
public:
    /// An Error if the driver can't run the shaders.
    GlBackend();
    ~GlBackend();

    /// Draws into a buffer of its own, with smoothed edges.
    void Render(const DrawList& list);
    /// Shows the last frame in the window, this many pixels from its bottom left, with a plain colour around it.
    void Present(int left, int bottom, Color surround);
    /// The last frame.
    Bitmap Capture();

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace engine
