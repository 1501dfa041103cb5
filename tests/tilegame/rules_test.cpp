/*
 * Checks the grid's overlap rule against plain geometry, and the dealing of faces against written
 * patterns. The dealing tests fill the face table themselves, so the results don't depend on the
 * game's own tables.
 */
#include "support/engine_test.h"
#include "tilegame/rules/dealing.h"
#include "tilegame/rules/grid.h"

namespace tilegame {
namespace {

using testing::ElementsAre;

TEST(TileGrid, OverlappedCellsAreThoseWhoseSquaresMeet) {
    // Cells run row by row with y falling, so cell colLenght has its corner at (0, -78) before the
    // shift.
    const auto square = [](int cell, Vec2 shift) {
        const Vec2 corner = Vec2(cell % colLenght, -(cell / colLenght)) * 78.f + shift;
        return Rect{corner, corner + 78.f};
    };
    // A shift of 78 is one whole cell, where edges meet exactly; the others leave squares partly
    // across their neighbours.
    for (const Vec2 shift : {Vec2(0), Vec2(40, 0), Vec2(-40, 45), Vec2(78, -78), Vec2(120, 0), Vec2(-39, -160)}) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            std::vector<int> met;
            for (int other = 0; other < kCellCount; ++other) {
                if (square(cell, Vec2(0)).Overlaps(square(other, shift))) met.push_back(other);
            }
            ASSERT_THAT(GetLinkCubeIndexs(cell, {shift.x, shift.y}), testing::UnorderedElementsAreArray(met));
        }
    }
}

class TileDealingTest : public EngineTest {
protected:
    TileDealingTest() { config::CubeConfig_Data::DataArray() = {{.ID = 1, .BoxIds = {1, 2, 3, 4, 5}}}; }

    static config::Cube_Property Layer(int tiles, int faces, int run) {
        config::Cube_Property layer{.CubeLibId = 1, .Type = faces, .TypeNum = run};
        // Only the number of tiles is set; the positions keep their default.
        layer.IndexPos.resize(tiles);
        return layer;
    }

    /// The first face dealt is "a", the next "b".
    static std::string Pattern(const config::Cube_Property& layer) {
        std::map<int, char> letters;
        std::string pattern;
        const auto dealt = DealFaces({&layer});
        // The size is read before the insertion, so faces 4, 4, 2 give "aab".
        for (const int face : dealt[0]) pattern += letters.try_emplace(face, 'a' + letters.size()).first->second;
        return pattern;
    }
};

TEST_F(TileDealingTest, FacesComeOnceInPairsAndThenInRuns) {
    // After each face has come once, a run of 1 changes face with every pair, and a run of 0 stays
    // on the first.
    EXPECT_EQ(Pattern(Layer(12, 3, 1)), "aabbccaabbcc");
    EXPECT_EQ(Pattern(Layer(14, 3, 2)), "aabbccaaaabbaa");
    EXPECT_EQ(Pattern(Layer(8, 2, 0)), "aabbaaaa");
    EXPECT_THAT(config::CubeConfig_Data::DataArray()[0].BoxIds, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT([] { Pattern(Layer(12, 6, 1)); }, FailsWith("6 faces"));
}

TEST_F(TileDealingTest, TheSpareTilesOfOddLayersMakeAPair) {
    const config::Cube_Property five = Layer(5, 2, 1), seven = Layer(7, 3, 1);
    const auto dealt = DealFaces({&five, &seven});
    // Five tiles are two pairs and a spare at index 4, seven are three pairs and a spare at index
    // 6. Both spares take the first face dealt.
    EXPECT_EQ(dealt[0].at(4), dealt[0][0]);
    EXPECT_EQ(dealt[1].at(6), dealt[0][0]);
}

}  // namespace
}  // namespace tilegame
