#include "scene/bubbles/kinds/marker_bubbles.h"

#include "engine/core/random.h"
#include "engine/world/fields.h"

namespace scene {
namespace {

constexpr float kFeelingSeconds = 5;

}  // namespace

void CommonEmo::Bind(Fields& fields) {
    BIND(emojis, emojis2, emojis3, emoGridObj, dindingQueueGuidObj, wcEmo, emojisGrid4, emojisGrid5);
}

void CommonEmo::UpateContent() {
    StartTimer(kFeelingSeconds);
    const int group = static_cast<int>(data.num) - 1;
    const std::array groups{emoGridObj, dindingQueueGuidObj, wcEmo, emojisGrid4, emojisGrid5};
    for (int i = 0; i < std::ssize(groups); ++i) groups[i]->SetActive(i == group);

    const std::array lists{&emojis, &emojis2, &emojis3};
    if (group < 0 || group >= std::ssize(lists)) return;
    const Handle<Node> picked = Random::Pick(*lists[group]);
    for (const Handle<Node>& emoji : *lists[group]) emoji->SetActive(emoji == picked);
}

}  // namespace scene
