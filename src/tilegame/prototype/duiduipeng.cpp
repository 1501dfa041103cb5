/*
 * Fills a flat grid with randomly chosen pairs of solids at startup. Places come first, then the
 * solids, and Position uses up one place for each solid.
 */
#include "tilegame/prototype/duiduipeng.h"

#include "engine/core/random.h"
#include "engine/world/fields.h"
#include "engine/world/template.h"

namespace tilegame {
namespace {

// Two solids to a pair fill the grid exactly: 4 * 4 / 2 = 8 pairs for 16 places.
constexpr int kSide = 4, kPairs = kSide * kSide / 2;
constexpr int kSpacing = 2;

}  // namespace

void duiduipeng::Bind(Fields& fields) {
    BIND(shapes);
}

void duiduipeng::OnStart() {
    Createpos();
    Create();
    Position();
}

void duiduipeng::Createpos() {
    for (int x = 0; x < kSide; ++x) {
        for (int z = 0; z < kSide; ++z) listpos.emplace_back(x * kSpacing, 0, z * kSpacing);
    }
}

void duiduipeng::Create() {
    for (int pair = 0; pair < kPairs; ++pair) {
        const Handle<Node> shape = Random::Pick(shapes);
        for (const Handle<Node>& solid : {Instantiate(shape), Instantiate(shape)}) {
            // The pair number keeps pairs of one shape apart: "Cube3" matches the other "Cube3"
            // but not "Cube5".
            solid->name = fmt::format("{}{}", shape->name, pair);
            listgo.push_back(solid);
        }
    }
}

void duiduipeng::Position() {
    for (const Handle<Node>& solid : listgo) {
        const auto place = listpos.begin() + Random::HalfOpen(0, static_cast<int>(listpos.size()));
        solid->SetPosition(*place);
        // Only now, since a rigid body starts from wherever it is shown.
        solid->SetActive(true);
        // A used place leaves the list, so no two solids share one.
        listpos.erase(place);
    }
}

}  // namespace tilegame
