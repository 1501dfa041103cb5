/*
 * Shows amounts over their targets, as an income text, a collect button or a drifting test number.
 * The texts set their look and start their tweens in UpateContent, and the last tween recycles
 * them. The button waits for a tap and then hands its amount on to an income text.
 */
#include "scene/bubbles/kinds/income_bubbles.h"

#include "economy/wallet/item_props_manager.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/numbers/number_convert.h"
#include "scene/helpers/local_common_util.h"

namespace scene {

void BuildFlyTxtItem::Bind(Fields& fields) {
    BIND(txt, txt2, flyTf);
}

void BuildFlyTxtItem::UpateContent() {
    // The product is written back to data.num, so a buff of 1.5 turns 100 into 150 for both
    // styles.
    if (data.param2 == 1) data.num *= economy::Wallet().GetAddCoinAllBuff();
    const bool large = data.param1 == 1, doubled = data.param1 == 2;
    for (const Handle<Text>& style : {txt, txt2}) {
        style->SetText("+" + NumberConvert::ConvertToFloat(data.num));
        // Exactly one style is on: txt2 if doubled, else txt.
        style->node->SetActive((style == txt2) == doubled);
    }

    KillTweens(flyTf);
    flyTf->SetLocalScale(0);
    tween::Scale(flyTf, large ? 1.5f : 1, 0.8f).SetEase(Ease::OutExpo);
    // Starts at 1 second, after the 0.8 seconds of growth, and ends the bubble at 1.05.
    tween::Scale(flyTf, 0, 0.05f).SetDelay(1).SetEase(Ease::InQuart).OnComplete([this] { Recycle(); });
}

void BuildCollectItem::Bind(Fields& fields) {
    BIND(collectBtn, text);
}

void BuildCollectItem::UpateContent() {
    text->SetText(FormatNumber(data.num));
}

void BuildCollectItem::Collect() {
    Recycle();
    // Relies on data keeping its values after the recycle.
    LocalCommonUtil::ShowBB(BBType::IncomeText, data.tf, data.id, data.num);
}

void BuildTestItem::Bind(Fields& fields) {
    BIND(txt, flyTf);
}

void BuildTestItem::UpateContent() {
    txt->SetText("+" + FormatNumber(data.num));
    KillTweens(flyTf);
    flyTf->SetLocalPosition(Vec3(0));
    tween::MoveLocal(flyTf, tween::Y, 20, 5).OnComplete([this] { Recycle(); });
}

}  // namespace scene
