/*
 * Keeps one remark above a speaker's head from its first frame to the end of its fade. Init ties
 * it to the speaker and places it while it is still transparent, then one of the two show methods
 * fills it and starts the fade, which ends in Free. Follow must be called again for as long as the
 * bubble is in use, since the speaker and the camera may move. The node's active state doubles as
 * the in-use flag.
 */
#include "scene/speech/bubble.h"

#include "engine/platform/screen.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/world/fields.h"
#include "framework/panels/anim_tool.h"
#include "scene/bubbles/bb_type.h"
#include "scene/bubbles/ui_bb_node.h"
#include "scene/camera/screen_to_world_mgr.h"

namespace scene {
namespace {

/// Clears a face or a wait bar over the same head, in the layer's units.
constexpr float kAboveOthers = 60;
/// In screen pixels.
constexpr float kScreenMargin = 8;

// An item may still be listed for the speaker while its node is hidden, so only an active one
// counts.
bool HasOverheadBubble(const Node& speaker) {
    return std::ranges::any_of(std::array{BBType::Emotion, BBType::MoodBar}, [&](int kind) {
        const Handle<FlyBBBase> other = UIBBNode::Instance().GetUserBBItem(kind, speaker.Id());
        return other && other->node->IsActive();
    });
}

}  // namespace

void Bubble::Bind(Fields& fields) {
    BIND(imgParent, txtParent, enjoy, content, group, offsetY, textMaxWidth, sprites);
}

void Bubble::Init(Handle<Node> speaker) {
    trans = speaker;
    group->alpha = 0;
    Follow();
}

// A speaker that has gone ends the remark early. Otherwise scale and place are set afresh on each
// call, before the words are measured, so the slide below always starts from the unshifted place
// and never adds up.
void Bubble::Follow() {
    if (!trans) return Free();
    const ScreenToWorldMgr& layer = ScreenToWorldMgr::Instance();
    node->SetLocalScale(layer.FollowerScale());
    const Vec2 point = layer.GetUILocalPostion(trans->Position() + Vec3(0, offsetY, 0));
    const Vec3 place(point.x, point.y + (HasOverheadBubble(*trans.Get()) ? kAboveOthers : 0), 0);
    node->SetLocalPosition(place);
    if (!txtParent->IsActive()) return;

    // Words by the edge of the screen slide in far enough to be read.
    const Rect seen = ScreenRectOf(txtParent);
    const float right = Screen::Size().x - kScreenMargin;
    const float slide = seen.min.x < kScreenMargin ? kScreenMargin - seen.min.x
                        : seen.max.x > right       ? right - seen.max.x
                                                   : 0;
    // Screen pixels in one unit of the parent. With a right limit of 1072, words that reach 1100
    // give a slide of -28 pixels; at 2 pixels a unit the bubble moves 14 units left. A parent
    // scaled to nothing gives 0 here, and the slide is skipped rather than divided by it.
    const float perUnit = LocalToScreen(node->Parent(), Vec2(1, 0)).x - LocalToScreen(node->Parent()).x;
    if (slide != 0 && perUnit > 0) node->SetLocalPosition(place + Vec3(slide / perUnit, 0, 0));
}

void Bubble::StartShowTexture(int index, float delayTime) {
    enjoy->SetSprite(sprites.at(index));
    Show(false, delayTime);
}

void Bubble::ShowHappyText(std::string_view words, float delayTime1) {
    txtParent->Get<SizeFitter>()->max.x = textMaxWidth;
    content->SetText(words);
    Show(true, delayTime1);
}

void Bubble::Show(bool asText, float staySeconds) {
    txtParent->SetActive(asText);
    imgParent->SetActive(!asText);
    AnimTool::Instance().BubbleFade(group, staySeconds, [this] { Free(); });
}

// Also called on bubbles that are already idle. Hiding the node is what hands the bubble back for
// reuse.
void Bubble::Free() {
    node->CancelPending();
    node->SetActive(false);
}

}  // namespace scene
