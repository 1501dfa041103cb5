/*
 * Grows a box from nothing while its backdrop dims, each time the component is enabled, and
 * shrinks it again on the close button before the node is hidden.
 */
#include "screens/facilities/shell/detail_pop_up.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"

namespace screens {
namespace {

constexpr float kSeconds = 0.3f, kDim = 0.7f;

}  // namespace

void DetailPopUp::Bind(Fields& fields) {
    BindBox(fields, "blackBG", "background");
}

void DetailPopUp::BindBox(Fields& fields, std::string_view backdrop, std::string_view box) {
    BIND(closeBtn);
    fields.Add(backdrop, blackBG);
    fields.Add(box, background);
    BIND(closedScale);
}

void DetailPopUp::OnWake() {
    closeBtn->onClick.Add(this, &DetailPopUp::Close);
}

void DetailPopUp::OnEnable() {
    // A tween left over from closing would compete with the new one for the box's scale.
    KillTweens(background);
    background->SetLocalScale(0);
    tween::Scale(background, 1, kSeconds).SetEase(Ease::OutBack);
    tween::Fade(blackBG, kDim, kSeconds).SetEase(Ease::Linear);
}

void DetailPopUp::Close() {
    tween::Fade(blackBG, 0, kSeconds).SetEase(Ease::Linear);
    tween::Scale(background, closedScale, kSeconds).SetEase(Ease::InSine).OnComplete([this] {
        // Hidden only once the shrinking is done, as an inactive node would show none of it.
        node->SetActive(false);
    });
}

}  // namespace screens
