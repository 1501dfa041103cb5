/*
 * Lets the prototype's solids fall into place, checks where they rest, then clicks them by their
 * projected positions to see which clicks remove a pair.
 */
#include <set>

#include "engine/render/camera.h"
#include "support/play_test.h"
#include "tilegame/prototype/duiduipeng.h"

namespace tilegame {
namespace {

using TilePrototypeTest = drive::PlayTest;

TEST_F(TilePrototypeTest, SolidsComeToRestOnTheGridAndAPickedPairGoes) {
    StartIn("TilePrototype");
    Wait(2);
    const Handle<duiduipeng> game = GetWorld().FindFirst<duiduipeng>();
    // A copy, so the indices below stay valid whatever the game does to its own list; a handle
    // turns false once its node is gone.
    const std::vector<Handle<Node>> solids = game->listgo;
    std::set<std::pair<int, int>> places;
    for (const Handle<Node>& solid : solids) {
        const Vec3 at = solid->Position();
        // Rounded to whole cells, two solids in one cell would collapse into one entry of the set.
        places.emplace(RoundHalfEven(at.x), RoundHalfEven(at.z));
        EXPECT_NEAR(at.y, solid->name.starts_with("Sphere") || solid->name.starts_with("Cube") ? -0.5 : 0, 0.05);
    }
    EXPECT_EQ(places.size(), 16);

    const auto click = [&](std::initializer_list<int> which) {
        for (const int i : which) Player().TapAt(Vec2(Camera::Main()->WorldToScreen(solids[i]->Position())));
    };
    click({0, 2});
    EXPECT_TRUE(game->listdes.empty());
    // The last click is on a solid that is about to go.
    click({0, 0, 1, 1});
    EXPECT_TRUE(game->listdes.empty());
    EXPECT_TRUE(solids[0]);
    Wait(0.4);
    EXPECT_FALSE(solids[0] || solids[1]);
    EXPECT_TRUE(solids[2]);
}

}  // namespace
}  // namespace tilegame
