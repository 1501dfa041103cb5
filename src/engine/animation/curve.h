// One number over the course of a clip, or of a particle's life.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Curve {
    enum class Blend : std::uint8_t { Smooth, Linear, Step };
    struct Key {
        /// From 0 to 1.
        float progress = 0;
        float value = 0;
    };

    bool IsEmpty() const { return keys.empty(); }
    /// Holds its first value before the first key and its last after the last. An empty one gives `otherwise`.
    float At(float progress, float otherwise = 0) const;

    std::vector<Key> keys;
    Blend blend = Blend::Smooth;
};

/// "0 10 0" spreads its values evenly; "0:0 0.2:10 1:0" places them. "linear" or "step" may come first.
void Parse(std::string_view text, Curve& curve);
std::string ToText(const Curve& curve);

/// What a clip can move, on a bone or on a node. Each is relative to how the thing was authored, except Alpha.
enum class Channel : std::uint8_t { X, Y, Rot, Scale, ScaleX, ScaleY, Alpha };
inline constexpr std::array<std::string_view, 7> kChannelNames = {"x", "y", "rot", "scale", "sx", "sy", "alpha"};

/// A value for every channel; as it starts out, it changes nothing.
struct Pose {
    float& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
    float operator[](Channel channel) const { return values[static_cast<std::size_t>(channel)]; }

    Vec2 Offset() const { return {(*this)[Channel::X], (*this)[Channel::Y]}; }
    Vec2 Stretch() const { return Vec2((*this)[Channel::ScaleX], (*this)[Channel::ScaleY]) * (*this)[Channel::Scale]; }

    std::array<float, kChannelNames.size()> values{0, 0, 0, 1, 1, 1, 1};
};

}  // namespace engine
