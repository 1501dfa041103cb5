/*
 * Fills a note over a customer with the stall visits still to make, the walking speed and the
 * customer's number. All of it is read from the followed CustomerNor when the content is set, so
 * later changes show only after another UpateContent.
 */
#include "customers/bubbles/cus_debug_item.h"

#include "customers/customer_nor.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"

namespace customers {

void CusDebugItem::Bind(Fields& fields) {
    BIND(nodeObj, purchasesTxt, speedTxt, codeTxt);
}

void CusDebugItem::UpateContent() {
    constexpr std::array kColors{Color::Hex(0xff0000), Color::Hex(0x00ff00), Color::Hex(0x0000ff)};
    const CustomerNor& cn = *followTf->Get<CustomerNor>();
    const int code = cn.GetUniqueCode();
    purchasesTxt->SetText(Format("取餐次数 {0}", cn.canBuyFoodNum - std::ssize(cn.haveBeenStalls)));
    speedTxt->SetText(Format("移动速度 {0}", cn.moveSpeed));
    codeTxt->SetText(Format("{0}", code));
    // The remainder picks both the colour and whether nodeObj shows: number 7 gives 1, so green
    // texts and nodeObj hidden, while 6 gives 0, so red texts and nodeObj shown.
    nodeObj->SetActive(code % kColors.size() == 0);
    for (const Handle<Text> text : {purchasesTxt, speedTxt, codeTxt}) text->color = kColors[code % kColors.size()];
}

}  // namespace customers
