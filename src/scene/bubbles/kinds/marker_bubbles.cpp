#include "scene/bubbles/kinds/marker_bubbles.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/world/fields.h"
#include "framework/panels/ui_panel_manager.h"

namespace scene {
namespace {

constexpr float kFeelingSeconds = 5;

}  // namespace

void BuildTagItem::FlyBBUpdate() {
    // Pop-ups wait for the mission sheet to close, so they often land on the marker; its time starts after them.
    const bool covered =
        framework::UIPanelManager::Instance().GetDicShowingUIByLayouts({framework::UILevel::Dialog}) > 0;
    // The time this frame adds is taken back first, so the marker still follows its target.
    if (covered && isPlayAni && followTf) timer -= Time::Delta();
    TimedBB::FlyBBUpdate();
}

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
