#include "framework/panels/tip_panel.h"

#include "engine/text/text.h"
#include "engine/ui/groups.h"
#include "engine/world/fields.h"

namespace framework {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kStaySeconds = 2;

}  // namespace

void TipPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(tip_text, canvas);
}

void TipPanel::OnInit() {
    canvas->alpha = 0;
}

void TipPanel::PlayAnimation(std::string_view str) {
    tip_text->SetText(str);
    KillTweens(canvas);
    // In real time: a tip that says the game has sped up, or paused, must still be readable.
    tween::Fade(canvas, 1, kFadeSeconds).Unscaled();
    tween::Fade(canvas, 0, kFadeSeconds).SetDelay(kStaySeconds).Unscaled().OnComplete([this] { Close(); });
}

}  // namespace framework
