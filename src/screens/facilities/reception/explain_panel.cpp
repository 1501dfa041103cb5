/*
 * Fills a help window from the table of customer flow factors and animates it in and out. Each
 * showing starts the window from nothing, and the close button shrinks it again, with the real
 * close left to the end of that tween.
 */
#include "screens/facilities/reception/explain_panel.h"

#include "config/tables/customers.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"

namespace screens {
namespace {

constexpr float kSeconds = 0.2f, kDim = 0.7f;

}  // namespace

void ExplainPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(animScale, backFade, closeBtn, obj, rangeText, countFlowText, countText);
}

void ExplainPanel::OnInit() {
    closeBtn->onClick.Add(this, &ExplainPanel::HideAnim);
}

void ExplainPanel::OnShow(const PanelPayload&) {
    ShowAnim();
    DataExplain();
}

// Hidden by the reception as it closes, the window goes at once with it.
void ExplainPanel::OnHide() {
    KillTweens(animScale);
    KillTweens(backFade);
}

void ExplainPanel::ShowAnim() {
    // Tweens left running from before would fight the new ones over scale and alpha, so they stop
    // before the start values are set.
    KillTweens(animScale);
    KillTweens(backFade);
    animScale->SetLocalScale(0);
    backFade->SetAlpha(0);
    tween::Fade(backFade, kDim, kSeconds).SetEase(Ease::Linear);
    tween::Scale(animScale, 1, kSeconds).SetEase(Ease::OutSine);
}

void ExplainPanel::HideAnim() {
    if (IsHiding()) return;
    tween::Fade(backFade, 0, kSeconds).SetEase(Ease::Linear);
    // Both tweens last 0.2 seconds, so the backdrop has faded by the time the window closes.
    tween::Scale(animScale, 0, kSeconds).SetEase(Ease::InSine).OnComplete([this] { Close(); });
}

void ExplainPanel::DataExplain() {
    const auto& factors = config::CustomerFlowFactor_DataBase::All();
    // Row objects beyond the table's length are hidden, while each table row needs an entry in the
    // text lists.
    for (int i = 0; i < obj->ChildCount(); ++i) obj->Child(i)->SetActive(i < factors.Count());
    for (int i = 0; i < factors.Count(); ++i) {
        const config::Ints& range = factors[i].range;
        rangeText.at(i)->SetText(Format("{0}%~{1}%：", range[0], range[1]));
        // Only the last row gets a plus sign, so a factor of 30 reads "+30%" there and "30%" in
        // any other row.
        countText.at(i)->SetText(Format(i == factors.Count() - 1 ? "+{0}%" : "{0}%", factors[i].factor));
    }
}

}  // namespace screens
