#include "tilegame/rules/grid.h"

namespace tilegame {
namespace {

/// The one or two lines of cells that a line meets once it has moved so many pixels.
std::vector<int> LinesMet(int line, float moved, int pitch) {
    const int nearest = line + static_cast<int>(moved / static_cast<float>(pitch));
    if (static_cast<int>(moved) % pitch == 0) return {nearest};
    return {nearest, nearest + (moved > 0 ? 1 : -1)};
}

}  // namespace

std::vector<int> GetLinkCubeIndexs(int index, CubeLaoutOff shift) {
    std::vector<int> cells;
    for (const int row : LinesMet(index / colLenght, shift.offy, cubeHight)) {
        for (const int column : LinesMet(index % colLenght, -shift.offx, cubeWidth)) {
            const bool onBoard = column >= 0 && column < colLenght && row >= 0 && row < rowLenght;
            if (onBoard) cells.push_back(row * colLenght + column);
        }
    }
    return cells;
}

}  // namespace tilegame
