// Walks its node along a list of points at a steady speed, turning as it goes.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace devtools {

class SimpleNavigate : public Component {
public:
    void Bind(Fields& fields) override;

    bool IsMoving() const { return m_isMoving; }
    void MoveToPoint(Vec3 targetPos) { MoveToPoint(std::vector{targetPos}); }
    void MoveToPoint(std::vector<Vec3> pointList);
    /// Goes no further than this point of the path.
    void MoveToIndex(int index);
    void Stop() { m_isMoving = false; }
    void StartMove() { m_isMoving = true; }

    void SetMoveSpeed(float speed) { MoveSpeed = speed; }
    void SetLoop(bool loop) { IsLoop = loop; }
    void SetEnableRotate(bool enableRotation) { EnableRotation = enableRotation; }

    /// The end of the path.
    Vec3 GetTargetPoint() const;
    Vec3 GetDesiredVelocity() { return Normalized(NextPoint() - node->Position()); }

    float MoveSpeed = 5;
    bool EnableRotation = true;
    float RotationSpeed = 0.5f;
    bool IsLoop = false;
    float StopDistanc = 0.1f;

protected:
    void OnUpdate() override;

private:
    Vec3 NextPoint();
    void TurnTowards(Vec3 offset);

    std::vector<Vec3> m_pointList;
    int m_pointCount = 0, m_curIndex = 0, m_endIndex = -1;
    bool m_isMoving = false;
    Vec3 m_nextPoint{0}, newRotatinForward{0};
};

}  // namespace devtools
