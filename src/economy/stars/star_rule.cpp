/*
 * Shows the stars that something needs and fills them up to what the player has, moving one star
 * to the second row when exactly three are needed.
 */
#include "economy/stars/star_rule.h"

#include "engine/ui/image.h"
#include "engine/world/fields.h"

namespace economy {

void StarRule::Bind(Fields& fields) {
    BIND(masks);
    BIND_OPTIONAL(downStarObj);
}

void StarRule::StarLightRule(float needStars, float haveStars) {
    const auto showSlot = [this](int slot, bool shown) { masks.at(slot)->node->Parent()->SetActive(shown); };
    // A part star gets a whole frame: 2.5 shows slots 0, 1 and 2.
    for (int i = 0; i < std::ssize(masks); ++i) showSlot(i, static_cast<float>(i) < needStars);
    const float lit = std::min(needStars, haveStars);
    if (downStarObj) downStarObj->SetActive(needStars > 2);
    if (!downStarObj || needStars != 3) return StarLightRule(masks, lit);

    // One above two looks better than two above one.
    showSlot(1, false);
    showSlot(3, true);
    StarLightRule(std::array{masks[0], masks[2], masks[3]}, lit);
}

void StarRule::StarLightRule(Slots slots, float starNum) {
    // Rounds down to quarters and takes one off per slot: 2.6 becomes 2.5, then 1.5, then 0.5.
    for (float left = std::floor(starNum * 4) / 4; const Handle<Image>& slot : slots.empty() ? masks : slots) {
        slot->SetFill(left--);
    }
}

}  // namespace economy
