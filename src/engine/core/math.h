// Vectors, rectangles, colours and the number conversions whose rounding matters.
// Space is left-handed: x right, y up, z away from the viewer; a positive yaw turns +z towards +x.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min{0}, max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Bounds Union(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The smallest box that holds this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// Zero stays zero, so that someone sent to the point they stand on doesn't turn into NaN.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

inline Vec3 Transform(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0.f;
}

/// A share from 0 to 1, clamped, as the nearest of 256 steps.
inline std::uint8_t ByteOf(float share) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255));
}

/// Not clamped, so an easing curve may overshoot.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Degrees, applied as roll (z), then pitch (x), then yaw (y).
Mat3 RotationFromEuler(Vec3 degrees);
/// The inverse of RotationFromEuler, each angle in [0, 360).
Vec3 EulerFromRotation(const Mat3& rotation);
Mat3 RotationAbout(Vec3 axis, float degrees);

/// Drops the fraction; NaN gives 0 and anything out of range the nearest limit.
template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// To the nearest whole number, halves to the even one.
template <class Integer = int>
Integer RoundHalfEven(double value) {
    return Saturate<Integer>(std::nearbyint(value));
}

}  // namespace engine
