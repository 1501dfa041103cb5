/*
 * Steps through UTF-8 with ICU's macros. Decoding, counting and cutting all advance by
 * TakeCharacter, so they agree on where a malformed sequence ends.
 */
#include "engine/core/utf8.h"

#include <unicode/utf8.h>

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t taken = 0;
    UChar32 character;
    U8_NEXT_OR_FFFD(bytes, taken, text.size(), character);  // NOLINT(bugprone-inc-dec-in-conditions): ICU's macro
    text.remove_prefix(taken);
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    // The macro checks no bounds, so there is room for the longest encoding of each character, and
    // the resize below drops the rest. One "é" sets aside 4 bytes and keeps 2.
    std::string text(characters.size() * U8_MAX_LENGTH, '\0');
    std::size_t length = 0;
    for (const char32_t character : characters) U8_APPEND_UNSAFE(text, length, character);
    text.resize(length);
    return text;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // The difference in length is what was taken, so the result is a view into `text`.
    return text.substr(0, text.size() - rest.size());
}

}  // namespace engine
