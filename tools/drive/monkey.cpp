/*
 * Makes random gestures until the time is up. Each call to Act rolls for a kind of gesture, aims
 * it at a reachable control, a collider or any point on the screen, and then lets a few frames
 * pass.
 */
#include "drive/monkey.h"

#include "drive/targets.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/pointer_handler.h"
#include "engine/world/picking.h"
#include "engine/world/world.h"

namespace drive {
namespace {

class Monkey {
public:
    // Its own stream, so that its choices don't use up the game's draws.
    explicit Monkey(Driver& driver) : driver(driver), random(driver.Options().seed * 7919 + Time::FrameCount()) {}

    void Act() {
        // Out of 100 rolls, 62 tap a control, 14 a collider and 9 any point; 5 hold, 4 drag, 4
        // flick and 2 zoom.
        const int roll = random.HalfOpen(0, 100);
        if (roll < 62) {
            driver.TapAt(On<PointerHandler>());
        } else if (roll < 76) {
            driver.TapAt(On<BoxCollider>());
        } else if (roll < 85) {
            driver.TapAt(Anywhere());
        } else if (roll < 90) {
            const Vec2 point = On<PointerHandler>();
            driver.HoldAt(point, random.Real(0.3f, 1.2f));
        } else if (roll < 98) {
            const Vec2 from = Anywhere(), to = Anywhere();
            roll < 94 ? driver.Drag(from, to) : driver.Flick(from, to);
        } else {
            driver.Zoom(random.Real(-4, 4));
        }
        driver.Frames(random.Closed(0, 15));
    }

private:
    // Braces evaluate left to right, which keeps the order of the draws, and so the point, the
    // same for a given seed.
    Vec2 Anywhere() { return Vec2{random.Real(), random.Real()} * Screen::Size(); }

    /// A point on one of them that a finger can reach, if there is one.
    template <class Target>
    Vec2 On() {
        std::vector<Handle<Target>> left = GetWorld().FindAll<Target>();
        while (!left.empty()) {
            // Swapping the pick to the back makes it cheap to drop, and no target is tried twice.
            std::swap(left[random.HalfOpen(0, static_cast<int>(left.size()))], left.back());
            if (const auto point = TryPointToTap(left.back()->node)) return *point;
            left.pop_back();
        }
        return Anywhere();
    }

    Driver& driver;
    RandomStream random;
};

}  // namespace

int RunMonkey(Driver& driver, double seconds) {
    Monkey monkey(driver);
    int gestures = 0;
    // The time is checked between gestures, so the last may run past the end. Zero seconds makes
    // none.
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end; ++gestures) monkey.Act();
    return gestures;
}

}  // namespace drive
