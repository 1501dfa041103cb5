#include "framework/panels/tip_panel.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/groups.h"
#include "engine/ui/layout/layout.h"
#include "engine/world/fields.h"

namespace framework {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kStaySeconds = 2;
/// Between a tip and what was tapped, in interface units.
constexpr float kGap = 16;

}  // namespace

void TipPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(tip_text, canvas);
}

void TipPanel::OnInit() {
    canvas->alpha = 0;
}

void TipPanel::PlayAnimation(std::string_view str, Handle<Node> near) {
    tip_text->SetText(str);
    Place(near);
    KillTweens(canvas);
    // In real time: a tip that says the game has sped up, or paused, must still be readable.
    tween::Fade(canvas, 1, kFadeSeconds).Unscaled();
    tween::Fade(canvas, 0, kFadeSeconds).SetDelay(kStaySeconds).Unscaled().OnComplete([this] { Close(); });
}

void TipPanel::Place(Handle<Node> near) {
    const Handle<Node> box = canvas->node;
    if (!home) home = box->LocalPosition();
    if (!near || !near->IsActiveInTree()) return box->SetLocalPosition(*home);

    RebuildLayout(box);
    const Handle<Node> room = box->Parent();
    const Rect tapped = ScreenRectOf(near);
    const float half = box->Size().y * 0.5f;
    const float above = ScreenToLocal(room, {tapped.Center().x, tapped.max.y}).y + kGap + half;
    // Kept whole on screen, at the top or the bottom of any size.
    const Rect inside = room->LocalRect();
    const float y = std::clamp(above, inside.min.y + half, std::max(inside.min.y + half, inside.max.y - half));
    box->SetLocalPosition({home->x, y, home->z});
}

}  // namespace framework
