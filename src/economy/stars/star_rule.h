// A row of stars that shows a rating, or the rating that something needs, in quarters.
#pragma once

#include <span>

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Image;
}

namespace economy {

class StarRule : public Component {
public:
    using Slots = std::span<const Handle<Image>>;

    void Bind(Fields& fields) override;

    /// Lays out as many stars as are needed, and lights those of them that the player has.
    void StarLightRule(float needStars, float haveStars);
    /// An empty list means all of its own.
    void StarLightRule(Slots slots, float starNum);

    /// Each star's lit picture, whose parent is its frame.
    std::vector<Handle<Image>> masks;
    /// A second row, if it has one.
    Handle<Node> downStarObj;
};

}  // namespace economy
