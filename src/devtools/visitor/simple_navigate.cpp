/*
 * Steers a node through a stored list of points, one step a frame. MoveToPoint replaces the list,
 * and OnUpdate asks NextPoint for the current target, moves, turns, and advances the index when
 * near enough. After the end index it stops or, with IsLoop, starts over.
 */
#include "devtools/visitor/simple_navigate.h"

#include "engine/core/clock.h"
#include "engine/world/fields.h"

namespace devtools {

void SimpleNavigate::Bind(Fields& fields) {
    BIND(MoveSpeed, EnableRotation, RotationSpeed, IsLoop, StopDistanc);
}

void SimpleNavigate::MoveToPoint(std::vector<Vec3> pointList) {
    m_pointList = std::move(pointList);
    m_pointCount = static_cast<int>(m_pointList.size());
    m_curIndex = 0;
    MoveToIndex(m_pointCount - 1);
}

void SimpleNavigate::MoveToIndex(int index) {
    m_endIndex = index;
    StartMove();
}

Vec3 SimpleNavigate::GetTargetPoint() const {
    if (!m_pointList.empty()) return m_pointList.back();
    LogError("请先使用 SetPath() 去设置路径点！");
    return Vec3(0);
}

// Not a plain query: once the index has run past the list it wraps to 0 or stops the walk, and
// GetDesiredVelocity goes through here too.
Vec3 SimpleNavigate::NextPoint() {
    if (m_pointList.empty()) return GetTargetPoint();
    if (m_curIndex < m_pointCount) return m_pointList[m_endIndex < 0 || m_curIndex <= m_endIndex ? m_curIndex : 0];
    if (IsLoop) return m_pointList[m_curIndex = 0];
    Stop();
    return m_pointList.back();
}

void SimpleNavigate::OnUpdate() {
    if (!m_isMoving) return;
    m_nextPoint = NextPoint();
    node->SetPosition(MoveTowards(node->Position(), m_nextPoint, MoveSpeed * Time::Delta()));
    const Vec3 left = m_nextPoint - node->Position();
    if (EnableRotation && left != Vec3(0)) TurnTowards(left);

    // Measured after the step. StopDistanc must be above 0, since a distance of 0 is not below 0
    // and the point would never count as reached.
    if (glm::length(left) >= StopDistanc) return;
    if (m_curIndex != m_endIndex) {
        ++m_curIndex;
    } else if (IsLoop) {
        m_curIndex = 0;
    } else {
        Stop();
    }
}

void SimpleNavigate::TurnTowards(Vec3 offset) {
    newRotatinForward = Lerp(node->Forward(), offset, Clamp01(RotationSpeed * Time::Delta()));
    const Vec3 forward = Normalized(newRotatinForward);
    // Pitch and yaw from the direction, with no roll: (1, 0, 0) gives a yaw of 90 and (0, 1, 0) a
    // pitch of -90. The clamp keeps rounding from pushing asin out of its range.
    node->SetEuler(
        glm::degrees(Vec3(-std::asin(std::clamp(forward.y, -1.f, 1.f)), std::atan2(forward.x, forward.z), 0)));
}

}  // namespace devtools
