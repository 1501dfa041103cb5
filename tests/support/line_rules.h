// The rules that Japanese and Chinese lines keep wherever they wrap, written out by hand rather than asked of the
// breaker that they check.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/utf8.h"

/// Closing marks, stops, the prolonged sound, iteration marks and small kana.
inline constexpr std::u32string_view kNoLineStart =
    U"、。，．・：；？！）」』】〕〉》］｝〙〗”’)]}!?,.:;"
    U"ーゝゞヽヾ々〻ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
/// Opening marks.
inline constexpr std::u32string_view kNoLineEnd = U"（「『【〔〈《［｛〘〖“‘([{";

/// Where a wrap leaves a line beginning or ending with a mark that may not, each as "before|after". A line that the
/// text itself ends with a line feed is no wrap.
inline std::vector<std::string> BreaksAgainstTheRules(const std::vector<std::u32string>& lines) {
    std::vector<std::string> wrong;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::u32string &before = lines[i - 1], &after = lines[i];
        if (before.empty() || after.empty() || before.back() == U'\n') continue;
        if (kNoLineStart.find(after.front()) != std::u32string::npos ||
            kNoLineEnd.find(before.back()) != std::u32string::npos) {
            wrong.push_back(engine::EncodeUtf8(before + U"|" + after));
        }
    }
    return wrong;
}
