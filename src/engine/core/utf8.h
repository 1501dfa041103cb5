// Between UTF-8, which all our strings hold, and characters.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Takes the first character off a text that isn't empty. Malformed bytes give kReplacementCharacter.
char32_t TakeCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

int CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace engine
