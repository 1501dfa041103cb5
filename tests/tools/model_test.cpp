/*
 * Builds models from short pieces of markup and checks the resulting geometry by its measurements
 * rather than by its vertices. Solids are compared by enclosed volume, decals and shadows by the
 * boxes they widen, billboards by their extent on screen, and icons by a few pixels. Nearly every
 * test goes through ModelOf, so a broken element is reported on a known line.
 */
#include "bake/models/photo.h"
#include "support/engine_test.h"

namespace bake {
namespace {

Model ModelOf(const std::string& body, const std::string& attributes = "") {
    return BuildModel(Markup::Parse(fmt::format("<model {}>\n{}</model>", attributes, body), "a.xml"));
}

/// Only right if the surface is closed and every triangle faces out.
float VolumeOf(const MeshGeometry& geometry) {
    // Adds the signed volumes of the tetrahedra between the origin and each triangle. What lies
    // outside the solid cancels out, and a triangle wound the wrong way subtracts instead of
    // adding.
    float volume = 0;
    for (std::size_t i = 0; i < geometry.solid.size(); i += 3) {
        // Away from the origin, so that a missing face can't count for nothing.
        const auto corner = [&](int k) { return geometry.vertices[geometry.solid[i + k]].position + Vec3(3, 5, 7); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, SolidsAreClosedAndFaceOutwards) {
    // Volumes are worked out by hand. The taper of 0 makes a pyramid, 2 * 3 * 2 / 3 = 4; mirroring
    // in x and z and a row of 2 make 4 * 2 = 8 unit boxes; the lathe is a cylinder of 8 pi less a
    // hollow of pi. The prism's outline runs counterclockwise and the slab's clockwise, so both
    // directions must end up facing out.
    const std::pair<const char*, float> cases[] = {
        {"<box size='1 2 3' round='0'/>", 6},
        {"<box size='1 2 3' scale='-1 1 1' rot='10 20 30'/>", 6},
        {"<box size='2 3 2' round='0' taper='0'/>", 4},
        {"<box size='1' round='0' pos='2 0 2' mirror='x z' row='2' step='0 2 0'/>", 8},
        {"<cylinder radius='1' height='2' round='0.02' stripes='#f00 #fff'/>", 2 * kPi},
        {"<cylinder radius='1' height='2' arc='270'/>", 1.5f * kPi},
        {"<cone radius='1' height='3' around='3'/>", 3 * kPi},
        {"<sphere radius='1 2 3'/>", 8 * kPi},
        {"<sphere radius='1.5' dome='true' arc='180'/>", 1.125f * kPi},
        {"<torus radius='2' tube='0.5' arc='180'/>", 0.9f * kPi * kPi / 2},
        {"<lathe points='2 0; 2 2; 1 2; 1 1'/>", 7 * kPi},
        {"<rod points='0 0 0; 0 3 4' radius='0.5'/>", 1.25f * kPi},
        {"<prism points='0 0; 3 0; 3 2; 2 2; 2 1; 1 1; 1 2; 0 2' depth='2'/>", 10},
        {"<slab points='0 0; 0 1; 0 2; 1 2; 1 1; 2 1; 2 0' height='2'/>", 6},
    };
    for (const auto& [body, volume] : cases)
        EXPECT_NEAR(VolumeOf(ModelOf(body).geometry), volume, volume * 0.02f) << body;
}

TEST(Model, ShadowsAndDecalsCountForCullingButNotForTheClickBox) {
    const Model model = ModelOf("<box size='2 1 2'><decal emoji='🍕' size='2' pos='0 2 0'/></box><shadow radius='3'/>");
    EXPECT_NEAR(glm::distance(model.mesh.bounds.Size(), Vec3(2, 1, 2)), 0, 1e-4);
    EXPECT_GT(model.mesh.reach.max.x, 3);
    // The decal is 2 high and centred at y = 2, so it reaches up to 3, while the click box keeps
    // the size of the plain box.
    EXPECT_FLOAT_EQ(model.mesh.reach.max.y, 3);
    EXPECT_FALSE(model.geometry.blended.empty());
}

TEST(Model, ABillboardIsSquareOnScreenHoweverItIsPlaced) {
    for (const char* turn : {"turn='45'", "turn='-45'", "turn='180'"}) {
        const Model model =
            ModelOf("<group rot='0 70 0' scale='-2 2 2'><decal emoji='🍕' size='1' billboard='true'/></group>", turn);
        EXPECT_NEAR(glm::distance(Extent(model).Size(), Vec2(2)), 0, 1e-4) << turn;
        const auto& corners = model.mesh.decals.at(0).corners;
        // Seen with the model's turn, corner 3 must stay to the right of corner 0, or the group's
        // negative scale would show the picture mirrored.
        EXPECT_GT((RotationFromEuler({0, model.turn, 0}) * (corners[3] - corners[0])).x, 0) << turn;
    }
}

TEST(Model, AnIconShowsTheNearestFacesLitFromTheLeft) {
    const Bitmap icon =
        DrawIcon(ModelOf("<box size='2' color='#f00'/><sphere pos='0 1 0' radius='0.9' color='#0f0'/>"), 64);
    const Color32 left = icon.At(20, 40), right = icon.At(44, 40);
    EXPECT_EQ(icon.At(0, 0).a, 0);
    // The sphere is narrower than the box, so green at either point would mean that a farther face
    // was drawn over a nearer one.
    EXPECT_EQ(left.g + right.g, 0);
    EXPECT_GT(left.r, right.r + 20);
}

TEST(Model, NamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"<blob/>", "neither a primitive nor a piece"},
        {"<box size='1' radius='2'/>", "no attribute radius"},
        {"<box size='1 2'/>", "size must be above 0"},
        {"<box size='1' scale='2 2'/>", "scale takes"},
        {"<box size='1' row='3'/>", "needs step"},
        {"<cylinder radius='1'/>", "needs height"},
        {"<prism points='0 0; 1 0; 2 0' depth='0'/>", "depth must be above 0"},
        {"<floor size='99' pattern='checker' tile='0.01'/>", "too small"},
        {"<decal size='1'/>", "either an emoji or a sprite"},
    };
    for (const auto& [source, cause] : cases) {
        // A checker floor of 99 with tiles of 0.01 would need 9,900 along each side, so it must be
        // refused and not built.
        const auto build = [body = source] { ModelOf(body); };
        EXPECT_THAT(build, FailsWith(cause));
        EXPECT_THAT(build, FailsWith("a.xml:2"));
    }
}

}  // namespace
}  // namespace bake
