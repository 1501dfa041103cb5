// The rules and the state of the running level: its layers, the tiles in play, the selection and the tools.
#pragma once

#include <deque>
#include <filesystem>
#include <map>

#include "framework/base/singleton.h"
#include "tilegame/rules/dealing.h"

namespace tilegame {

class CubeItem;

using Tiles = std::vector<Handle<CubeItem>>;

/// An Item row's UserType, and the id of the row that has it.
enum Tool { kHint = 10, kAutoClear = 11, kShuffle = 12 };

class CubeGameMgr : public SingleClass<CubeGameMgr> {
public:
    static constexpr int kMostStars = 3;

    /// The board's objects that the rules move and show.
    struct Board {
        Handle<Node> cubeGridTf, selectFrame1, selectFrame2, leftFlyTf, rightFlyTf, flyTfEffect;
    };

    void Init() override;
    void InitComponent(const Board& objects) { board = objects; }

    // The level.

    /// Also forgets the tiles of the level before.
    const LevelRows& GetCurLevelData();
    std::vector<std::vector<int>> GetCubeItemIds() const { return DealFaces(cubeLayoutData); }
    static int GetCurLevelTimer();
    /// Shows the victory and moves on a level if no tile is left.
    void IsVictory();
    void AddCubeLevel() { SetCubeLevel(curLevel + 1); }
    /// A level that doesn't exist gives the first.
    void SetCubeLevel(int level);
    void SaveCubeData() const;
    static std::filesystem::path CubeGameSavePath();

    // The tiles in play.

    /// The list stays shared with the layer.
    void AddCubeItem(int layout, std::shared_ptr<Tiles> tiles) { mCubeLayoutDic[layout] = std::move(tiles); }
    void AddCubeItem(Handle<CubeItem> tile);
    void RemoveCubeItem(Handle<CubeItem> tile);
    /// All of them, from the top layer down.
    Tiles GetUpLayoutCIData() const;
    /// Their faces, by id.
    std::vector<config::RowPtr<config::CubeItem_Property>> GetUpLayoutCISortData() const;
    /// Up to so many free pairs of different faces, one after the other; none for -1.
    Tiles GetRangeUpCIData(int pairNum) const;
    /// Whether nothing lies over this cell of a layer.
    bool IsUnlock(int index, int layout) const;
    /// The cells of the target layer that a tile overlaps.
    std::vector<int> GetOffData(int index, int curLaout, int targetLayout) const;
    static bool IsRectTransformOverlap(Handle<Node> rect1, Handle<Node> rect2);

    // Matching.

    /// A tap on a free tile.
    void SetSelectedCube(Handle<CubeItem> tile);
    static void SetSelectFram(Handle<Node> frame, Handle<Node> parent, bool isSelect);
    void ClearSelected();
    /// The tile is out of play at once. The one that `isHandle` sets off the effect as it lands.
    void FlyCubeItem(Handle<CubeItem> tile, std::vector<Vec3> points, bool isHandle);
    /// Queued tiles fly two at a time.
    void ReadyFlyCubeItem(Handle<CubeItem> tile, std::vector<Vec3> points);
    void QueueFly();
    void ClearRFlayCI() { rCIs.clear(); }
    static std::string GetRandomClearEff();

    /// Applies the tool that this item is; false if it could do nothing.
    bool UserItem(int id);

    int curLevel = 1;
    /// The stars that the countdown shows, which a victory pays.
    int startNum = kMostStars;
    bool isPause = true;
    bool isFlyCI = true;
    Handle<CubeItem> selectedCube;

private:
    struct Flight {
        Handle<CubeItem> tile;
        std::vector<Vec3> points;
    };

    void Match(Handle<CubeItem> first, Handle<CubeItem> second);
    void Launch(const Flight& flight, bool isHandle);
    bool Hint();
    bool AutoClear();
    void Shuffle();

    Board board;
    LevelRows cubeLayoutData;
    std::map<int, std::shared_ptr<Tiles>> mCubeLayoutDic;
    std::deque<Flight> rCIs;
    /// An auto-clear has a sound of its own, so its matches are silent.
    bool isUseItem = false;
};

}  // namespace tilegame
