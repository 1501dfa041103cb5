// Pixels in memory, and PNG files.
#pragma once

#include "engine/core/bytes.h"
#include "engine/core/math.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 From(Color color) { return {ByteOf(color.r), ByteOf(color.g), ByteOf(color.b), ByteOf(color.a)}; }
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;
};

/// Top row first; the colours are not multiplied by their alpha.
struct Bitmap {
    static constexpr int kMaxSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0, height = 0;
    std::vector<Color32> pixels;
};

Bytes EncodePng(const Bitmap& bitmap);
/// An Error if the data is no PNG, is cut short, or is absurdly large.
Bitmap DecodePng(ByteSpan png);

}  // namespace engine
