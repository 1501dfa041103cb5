// Writes a price into a label, coloured by whether the player has that much.
#pragma once

#include "engine/core/big_integer.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "namespaces.h"

namespace engine {
class Text;
}

namespace framework::NumberConvert {

/// For coins, for spare power and for stars: `def` if there is enough, else `sp`. Each returns the text.
std::string ChangeTextColor(Handle<Text> text, const BigInteger& num, Color def, Color sp);
std::string ChangeTextColorForPower(Handle<Text> text, int num, Color def, Color sp);
std::string ChangeTextColorForStar(Handle<Text> text, int num, Color def, Color sp);

}  // namespace framework::NumberConvert
