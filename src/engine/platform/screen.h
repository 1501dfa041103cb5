// The picture the game is drawn on. Screen coordinates are its pixels, from the bottom left, y up.
#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

class Screen {
public:
    static constexpr int kReferenceWidth = 720, kReferenceHeight = 1280;

    static int Width() { return Service<Screen>().width; }
    static int Height() { return Service<Screen>().height; }
    static Vec2 Size() { return Vec2(Width(), Height()); }
    /// Width over height.
    static float Aspect() { return Size().x / Size().y; }

    /// The window does this between frames; whoever depends on the size compares it with the last one they saw.
    static void Resize(int width, int height) {
        Service<Screen>().width = std::max(width, 1);
        Service<Screen>().height = std::max(height, 1);
    }

private:
    int width = kReferenceWidth, height = kReferenceHeight;
};

}  // namespace engine
