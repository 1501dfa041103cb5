/*
 * Runs Bullet for the rigid bodies that are enabled. Enabling a component builds its Simulated,
 * which joins the one shared Simulation; disabling destroys it, and the Simulation goes with its
 * last body. In the physics phase the world is stepped, Bullet moves the nodes through their
 * NodeMotion, and a pointer press is then cast as a ray to raise onPress on the nearest body.
 */
#include "engine/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "engine/world/fields.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kPickDistance = 200;
constexpr int kMostStepsPerFrame = 8;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// `size` is the full extent, while Bullet takes radii and half extents. A capsule's height there
// leaves out its round ends: for size.x 1 and size.y 3 the radius is 0.5 and the height 2, which
// makes 3 in all.
std::unique_ptr<btCollisionShape> MakeShape(RigidBody::Shape shape, Vec3 size) {
    switch (shape) {
        case RigidBody::Shape::Sphere: return std::make_unique<btSphereShape>(size.x / 2);
        case RigidBody::Shape::Capsule: return std::make_unique<btCapsuleShape>(size.x / 2, size.y - size.x);
        case RigidBody::Shape::Cylinder: return std::make_unique<btCylinderShape>(ToBullet(size / 2.f));
        case RigidBody::Shape::Box: break;
    }
    return std::make_unique<btBoxShape>(ToBullet(size / 2.f));
}

/// Lasts as long as any body is in it.
class Simulation : public Object {
public:
    // The service holds only a weak pointer, so the bodies alone keep the simulation alive. The
    // first body after a time with none gets a new one.
    static std::shared_ptr<Simulation> Shared() {
        auto& current = Service<std::weak_ptr<Simulation>>();
        const std::shared_ptr<Simulation> simulation =
            current.expired() ? std::make_shared<Simulation>() : current.lock();
        current = simulation;
        return simulation;
    }

    Simulation() {
        world.setGravity({0, -kGravity, 0});
        OnPhase(Phase::Physics).Add(this, &Simulation::Update);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Must stay below the four parts it points to: members are destroyed in reverse order, so the
    // world goes before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

private:
    void Update() {
        // Bullet saves up the frame's time and spends it in whole fixed steps. After a long frame
        // it takes at most 8 and drops the rest, so the game slows down rather than falling
        // further behind.
        world.stepSimulation(Time::Delta(), kMostStepsPerFrame, Time::kFixedStep);
        if (!Input::PointerPressed() || Pointer::BeganOnInterface() || !Camera::Main()) return;

        const Ray ray = Camera::Main()->ScreenRay(Input::PointerPosition());
        const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.origin + ray.direction * kPickDistance);
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        world.rayTest(from, to, hit);
        // The cast holds because Simulated puts its owner in the user pointer of every body it
        // adds.
        if (hit.hasHit()) static_cast<RigidBody*>(hit.m_collisionObject->getUserPointer())->onPress.Raise();
    }
};

/// Lets the simulation read a node's place and move it.
class NodeMotion : public btMotionState {
public:
    explicit NodeMotion(Handle<Node> node) : node(node) {}

    void getWorldTransform(btTransform& transform) const override {
        const Mat3 turn = node->Rotation();
        // Bullet's constructor takes rows, so the node's three axes go in as rows and the
        // transpose makes them columns. setWorldTransform does the same in reverse.
        const btMatrix3x3 axes(ToBullet(turn[0]), ToBullet(turn[1]), ToBullet(turn[2]));
        transform = btTransform(axes.transpose(), ToBullet(node->Position()));
    }

    void setWorldTransform(const btTransform& transform) override {
        const btMatrix3x3 axes = transform.getBasis().transpose();
        node->SetPosition(FromBullet(transform.getOrigin()));
        node->SetEuler(EulerFromRotation({FromBullet(axes[0]), FromBullet(axes[1]), FromBullet(axes[2])}));
    }

private:
    Handle<Node> node;
};

/// The share of its speed that such a body loses in a second.
float DampingOf(float drag) {
    // Bullet keeps (1 - damping) ^ step of the speed in a step, so this is solved for 1 / (1 +
    // drag x step). With a step of 0.02 and a drag of 5, 1.1 ^ -50 is about 0.0085 and the damping
    // 0.9915; 0.0085 ^ 0.02 gives back 1 / 1.1. No drag gives 0.
    return 1 - std::pow(1 + drag * Time::kFixedStep, -1 / Time::kFixedStep);
}

btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(mass, inertia);
    return inertia;
}

}  // namespace

// What a body has in Bullet while it is enabled. The body keeps plain pointers to the shape and
// the motion, so they are declared before it and outlive it. Shape, size, mass and upright are
// read here only, so a change to them waits for the next enabling.
struct RigidBody::Simulated {
    explicit Simulated(RigidBody& owner)
        : shape(MakeShape(owner.shape, owner.size)),
          motion(owner.node),
          body(owner.mass, &motion, shape.get(), InertiaOf(*shape, owner.mass)) {
        body.setUserPointer(&owner);
        if (owner.upright) body.setAngularFactor(0);
        body.setDamping(DampingOf(owner.drag), 0);
        simulation->world.addRigidBody(&body);
    }
    ~Simulated() { simulation->world.removeRigidBody(&body); }

    std::shared_ptr<Simulation> simulation = Simulation::Shared();
    std::unique_ptr<btCollisionShape> shape;
    NodeMotion motion;
    btRigidBody body;
};

// Defined here and not in the header, because destroying the unique_ptr needs the whole of
// Simulated.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Bind(Fields& fields) {
    BIND(shape, size, mass, upright, drag);
}

// The field is set even while disabled, and the next OnEnable picks it up.
void RigidBody::SetDrag(float value) {
    drag = value;
    if (simulated) simulated->body.setDamping(DampingOf(drag), 0);
}

void RigidBody::OnEnable() {
    simulated = std::make_unique<Simulated>(*this);
}

// Speed is lost with the body: enabled again, it starts at rest from wherever its node then
// stands.
void RigidBody::OnDisable() {
    simulated.reset();
}

}  // namespace engine
