#include "tilegame/rules/dealing.h"

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace tilegame {
namespace {

/// Each face comes once as a pair, and after that in runs of TypeNum pairs.
int FaceNumber(int slot, const config::Cube_Property& layer) {
    const int cycle = 2 * layer.Type;
    if (slot < cycle) return slot / 2;
    return layer.TypeNum > 0 ? slot % cycle / (2 * layer.TypeNum) : 0;
}

/// Leaves out the last tile of an odd layer.
std::vector<int> DealPairs(const config::Cube_Property& layer) {
    const std::vector<int> pool = SortArray(config::CubeConfig_DataBase::GetPropertyByID(layer.CubeLibId)->BoxIds);
    if (layer.Type < 1 || layer.Type > std::ssize(pool)) {
        Fail("tile level {} asks for {} faces of a pool of {}", layer.ID, layer.Type, pool.size());
    }
    std::vector<int> faces(layer.IndexPos.size() / 2 * 2);
    for (int slot = 0; slot < std::ssize(faces); ++slot) faces[slot] = pool[FaceNumber(slot, layer)];
    return faces;
}

}  // namespace

std::vector<int> SortArray(std::vector<int> values) {
    const int count = static_cast<int>(values.size());
    for (int& value : values) std::swap(value, values[Random::HalfOpen(0, count)]);
    return values;
}

std::vector<std::vector<int>> DealFaces(const LevelRows& layers) {
    std::vector<std::vector<int>> dealt;
    for (const auto& layer : layers) {
        dealt.push_back(DealPairs(*layer));
        if (dealt.front().empty()) Fail("tile level {} starts with fewer than two tiles", layer->ID);
        // The odd layers of a level are even in number, so their spare tiles pair up with each other.
        if (layer->IndexPos.size() % 2 == 1) dealt.back().push_back(dealt.front().front());
    }
    return dealt;
}

}  // namespace tilegame
