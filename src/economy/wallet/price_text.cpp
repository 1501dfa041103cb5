/*
 * Each function compares a number with the balance at the moment of the call and sets both text
 * and colour, so a label has to be written again after the balance changes.
 */
#include "economy/wallet/price_text.h"

#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/text/text.h"
#include "framework/numbers/number_convert.h"

namespace framework::NumberConvert {

using namespace economy;

namespace {

std::string Write(Text& label, const BigInteger& num, Color color) {
    // The float is for display only; the callers compare the full number.
    label.SetText(ConvertToFloat(num.ToFloat()));
    label.color = color;
    return label.GetText();
}

}  // namespace

std::string ChangeTextColor(Handle<Text> text, const BigInteger& num, Color def, Color sp) {
    // Having exactly the price counts as enough.
    return Write(*text, num, num <= Wallet().GetItemNum(CurrencyType::Coin) ? def : sp);
}

std::string ChangeTextColorForPower(Handle<Text> text, int num, Color def, Color sp) {
    return Write(*text, num, num <= Facilities().RemainPower() ? def : sp);
}

std::string ChangeTextColorForStar(Handle<Text> text, int num, Color def, Color sp) {
    return Write(*text, num, num <= Wallet().GetItemNum(CurrencyType::Star) ? def : sp);
}

}  // namespace framework::NumberConvert
