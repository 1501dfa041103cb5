// The lines under content/texts: English gives every text its key and place, other languages translate.
// See docs/texts.md.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// The sheet of the texts that only layouts and rows name, by key.
inline constexpr int kKeyedTextSheet = 99;

/// Sheets count from 1, texts from 0.
struct TextPlace {
    int sheet = 0, index = 0;
    auto operator<=>(const TextPlace&) const = default;
};

struct TextLine {
    /// A name, or in a translation the English words of a row in double quotes.
    std::string key;
    std::optional<TextPlace> place;
    std::string words;
    /// "content/texts/en/shop.txt:12"
    std::string where;
};

/// An Error names the file and line.
std::vector<TextLine> ParseTexts(std::string_view source, std::string_view file);

/// A language's sheets, the first at position 0.
using Sheets = std::vector<std::vector<std::string>>;

class TextSources {
public:
    /// Refuses a key or a place that is taken.
    void AddEnglish(TextLine line);
    /// Takes the words written in rows, by their index in the sheet.
    void AddRowTexts(int sheet, const std::map<int, std::string>& texts);

    /// An Error if there is no such text.
    const TextLine& Find(std::string_view key) const;

    /// English, with the translated lines in its place. Refuses unknown keys and changed placeholders.
    Sheets Translated(const std::vector<TextLine>& translation) const;
    /// Every English text as a translation's source, for a translator to start from.
    std::string Listing() const;

private:
    std::map<std::string, TextLine, std::less<>> english;
    std::map<TextPlace, std::string> keys;
    int keyedCount = 0;
};

/// One more than the highest {n} in the words.
int ArgumentCount(std::string_view words);
/// Sources write a line break as \n.
std::string WithLineBreaks(std::string_view words);

}  // namespace bake
