// What the staff who walk have in common: a queue of waypoints, and two views of which one shows.
#pragma once

#include <deque>

#include "customers/routes/bfs_mgr.h"
#include "staff/staff_behaviour.h"

namespace staff {

/// On the screen: down and left, up and right, up and left, down and right.
enum class DefaultDir { Forward, Back, Left, Right };

class Walker : public StaffBehaviour {
public:
    void Bind(Fields& fields) override;

    bool IsMoving() const { return isMove; }

protected:
    static constexpr int kFront = 0, kBack = 1;

    explicit Walker(float speed, float arrivalDistance = 0.05f) : speed(speed), arrivalDistance(arrivalDistance) {}

    /// The last waypoint has been reached.
    virtual void SetLine() = 0;
    /// Turns and animates for the present state and waypoint.
    virtual void Animate() = 0;

    /// One frame's worth.
    void Walk(float pace);
    void StandAt(Vec3 point);
    /// Forgets the waypoints, the present one too.
    void Halt();
    /// Over the graph from where the path so far ends, and on to the point itself.
    void QueueRoute(const customers::WalkGraph& graph, Vec3 to);
    /// The line's children from `first` to `last`, in either direction.
    void QueueLine(Handle<Node> line, int first, int last);
    void QueueWayHome(const customers::WalkGraph& graph, Handle<Node> enterPath);
    static int LastOf(Handle<Node> line) { return line->ChildCount() - 1; }

    /// A fixed heading, or one toward a point.
    void SetDir(DefaultDir dir);
    void SetDir(Vec3 point);
    /// On the view that the last turn chose.
    void PlayAnim(std::string_view name, float playSpeed);
    void WearSkin(int index);

    std::deque<Vec3> queue;
    Vec3 targetPoint{0};
    bool isMove = false;
    int curIndex = kFront;
    /// At rest.
    DefaultDir direction = DefaultDir::Forward;

private:
    float speed, arrivalDistance;
};

}  // namespace staff
