/*
 * Moves boxes by matrices and converts between Euler angles in degrees and rotation matrices.
 */
#include "engine/core/math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 half = Size() * 0.5f;
    const Vec3 center = Transform(matrix, Center());
    // Each axis adds the absolute values of its column times its half extent. A quarter turn about
    // z takes half extents (1, 2, 3) to a reach of (2, 1, 3).
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Mat3 RotationFromEuler(Vec3 degrees) {
    if (degrees == Vec3(0)) return Mat3(1);
    const Vec3 c = glm::cos(glm::radians(degrees));
    const Vec3 s = glm::sin(glm::radians(degrees));
    return {Vec3(c.y * c.z + s.y * s.x * s.z, c.x * s.z, c.y * s.x * s.z - s.y * c.z),
            Vec3(s.y * s.x * c.z - c.y * s.z, c.x * c.z, s.y * s.z + c.y * s.x * c.z),
            Vec3(s.y * c.x, -s.x, c.y * c.x)};
}

Vec3 EulerFromRotation(const Mat3& m) {
    // Rounding can push the entry just past 1, where asin would give NaN.
    Vec3 radians(std::asin(std::clamp(-m[2].y, -1.f, 1.f)), 0, 0);
    if (std::abs(m[2].y) < 0.99999f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // Turns -90 into 270, but takes a rounding error such as -0.0005 to 0 rather than to nearly
    // 360.
    const auto wrap = [](float degrees) { return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Mat3 RotationAbout(Vec3 axis, float degrees) {
    if (axis == Vec3(0)) return Mat3(1);
    return Mat3(glm::rotate(Mat4(1), glm::radians(degrees), axis));
}

}  // namespace engine
