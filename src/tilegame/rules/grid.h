// The board's geometry. A cell's index is row * 8 + column, from the top left; a layer's offset has y up.
#pragma once

#include <vector>

namespace tilegame {

inline constexpr int colLenght = 8, rowLenght = 11;
inline constexpr int cubeWidth = 78, cubeHight = 78;
inline constexpr int kCellCount = colLenght * rowLenght;
/// As many as the board's layout has layer objects.
inline constexpr int kMostLayers = 6;

/// A layer's offset in pixels.
struct CubeLaoutOff {
    float offx = 0, offy = 0;
};

/// The cells that a tile on this one overlaps in a layer that is shifted so far against its own.
std::vector<int> GetLinkCubeIndexs(int index, CubeLaoutOff shift);

}  // namespace tilegame
