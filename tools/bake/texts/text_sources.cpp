/*
 * Parses the lines of content/texts into keyed words and lays them out as numbered sheets.
 * ParseTexts turns a file into TextLines, AddEnglish files the English ones by key and by place,
 * and Translated fills the sheets with English before writing a translation over it. All English,
 * row texts included, has to be added before Translated or Listing is called. Lines without a
 * place are numbered as they arrive, so the order of adding decides their index.
 */
#include "bake/texts/text_sources.h"

#include <charconv>
#include <set>

#include "engine/core/error.h"
#include "engine/core/parse.h"

namespace bake {

using namespace engine;

namespace {

bool IsKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// The search goes on behind the inserted words, so these aren't replaced again. An empty from
// would never end.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    for (std::size_t at = 0; (at = result.find(from, at)) != result.npos; at += to.size()) {
        result.replace(at, from.size(), to);
    }
    return result;
}

TextPlace ParsePlace(std::string_view text) {
    std::vector<int> numbers;
    if (text.starts_with('[') && text.ends_with(']')) Parse(text.substr(1, text.size() - 2), numbers);
    // Without both brackets numbers stays empty and is refused here. The keyed sheet is refused
    // too, as AddEnglish hands out its indexes itself.
    if (numbers.size() != 2 || numbers[0] < 1 || numbers[0] >= kKeyedTextSheet || numbers[1] < 0) {
        Fail("\"{}\" should be a place such as [3,6], in a sheet from 1 to {}", text, kKeyedTextSheet - 1);
    }
    return {numbers[0], numbers[1]};
}

/// Quotes keep the blanks at either end.
std::string ParseWords(std::string_view text) {
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return WithLineBreaks(isQuoted ? text.substr(1, text.size() - 2) : text);
}

TextLine ParseLine(std::string_view text) {
    const bool isRowText = text.starts_with('"');
    // A row's key ends at the quote before the equals sign, so it may hold other quotes: "Tea" =
    // Tee gives 5. If none is found, npos + 1 wraps to 0 and fails below, like an empty name.
    const std::size_t keyEnd =
        isRowText ? text.find("\" =") + 1 : std::ranges::find_if_not(text, IsKeyChar) - text.begin();
    const std::size_t equals = text.find('=', keyEnd);
    if (keyEnd == 0 || equals == text.npos) Fail("expected key = words");

    TextLine line;
    // Row words may hold real line breaks, and the key has to match the one AddRowTexts makes from
    // them.
    line.key = WithLineBreaks(text.substr(0, keyEnd));
    line.words = ParseWords(Trim(text.substr(equals + 1)));
    if (const auto place = Trim(text.substr(keyEnd, equals - keyEnd)); !place.empty()) line.place = ParsePlace(place);
    return line;
}

// A set, so a translation may reorder or repeat placeholders: "{1} of {0}" gives 0 and 1. A
// doubled brace is skipped whole, so "{{0}}" gives none.
std::set<int> Placeholders(std::string_view words) {
    std::set<int> numbers;
    for (std::size_t at = words.find('{'); at != words.npos; at = words.find('{', at + 1)) {
        int number = 0;
        const std::string_view rest = words.substr(at + 1);
        if (rest.starts_with('{')) {
            ++at;
        } else if (std::from_chars(rest.begin(), rest.end(), number).ec == std::errc()) {
            numbers.insert(number);
        }
    }
    return numbers;
}

/// An English line is given its place as it is added.
TextPlace PlaceOf(const TextLine& english) {
    if (!english.place) Fail("{}: {} has no place", english.where, english.key);
    return *english.place;
}

/// A gap among the fixed places shows its own place, so that a text that code names and nobody wrote gets noticed.
std::string& Slot(Sheets& sheets, TextPlace place) {
    if (std::ssize(sheets) < place.sheet) sheets.resize(place.sheet);
    std::vector<std::string>& sheet = sheets[place.sheet - 1];
    // For [3,2] in an empty sheet this adds "[3,0]", "[3,1]" and "[3,2]", and the caller
    // overwrites the last. The returned reference holds only until a later call grows the sheets.
    while (std::ssize(sheet) <= place.index) {
        sheet.push_back(place.sheet < kKeyedTextSheet ? fmt::format("[{},{}]", place.sheet, sheet.size()) : "");
    }
    return sheet[place.index];
}

}  // namespace

std::vector<TextLine> ParseTexts(std::string_view source, std::string_view file) {
    std::vector<TextLine> lines;
    for (int number = 1; !source.empty(); ++number) {
        // Takes the line break along. On a last line without one, npos is cut down to size() - 1,
        // so end covers the whole rest.
        const std::size_t end = std::min(source.find('\n'), source.size() - 1) + 1;
        const std::string_view text = Trim(source.substr(0, end));
        source.remove_prefix(end);
        // Skipped lines still count, so where matches the file's own numbering.
        if (text.empty() || text.starts_with('#')) continue;
        const std::string where = fmt::format("{}:{}", file, number);
        try {
            lines.push_back(ParseLine(text));
        } catch (const Error& error) {
            Fail("{}: {}", where, error.what());
        }
        lines.back().where = where;
    }
    return lines;
}

void TextSources::AddEnglish(TextLine line) {
    if (const auto taken = english.find(line.key); taken != english.end()) {
        Fail("{}: {} is already written at {}", line.where, line.key, taken->second.where);
    }
    if (!line.place) line.place = {kKeyedTextSheet, keyedCount++};
    const auto [holder, added] = keys.try_emplace(*line.place, line.key);
    if (!added) {
        Fail("{}: [{},{}] is already {} at {}", line.where, line.place->sheet, line.place->index, holder->second,
             Find(holder->second).where);
    }
    english.emplace(line.key, line);
}

// The key is the words in quotes, just as ParseLine reads it from a translation. Two rows with the
// same words therefore clash in AddEnglish.
void TextSources::AddRowTexts(int sheet, const std::map<int, std::string>& texts) {
    for (const auto& [index, words] : texts) {
        AddEnglish({fmt::format("\"{}\"", words), TextPlace{sheet, index}, words, "content/balance"});
    }
}

const TextLine& TextSources::Find(std::string_view key) const {
    const auto found = english.find(key);
    if (found == english.end()) Fail("there is no text {}", key);
    return found->second;
}

Sheets TextSources::Translated(const std::vector<TextLine>& translation) const {
    Sheets sheets;
    // English goes in first, so whatever the translation leaves out stays English.
    for (const auto& [key, line] : english) Slot(sheets, PlaceOf(line)) = line.words;

    std::set<std::string_view> translated;
    for (const TextLine& line : translation) {
        const auto original = english.find(line.key);
        if (original == english.end()) Fail("{}: there is no English text {}", line.where, line.key);
        if (line.place) Fail("{}: only the English line gives the place", line.where);
        if (!translated.insert(line.key).second) Fail("{}: {} is translated twice", line.where, line.key);
        if (Placeholders(line.words) != Placeholders(original->second.words)) {
            Fail("{}: the placeholders differ from those of \"{}\"", line.where, original->second.words);
        }
        Slot(sheets, PlaceOf(original->second)) = line.words;
    }
    return sheets;
}

std::string TextSources::Listing() const {
    std::string listing;
    for (const auto& [key, line] : english) {
        // ParseWords would drop blanks at the ends or a pair of outer quotes; an extra pair keeps
        // them.
        const bool needsQuotes = Trim(line.words) != line.words || line.words.starts_with('"');
        listing += Replaced(fmt::format("{0} = {2}{1}{2}", key, line.words, needsQuotes ? "\"" : ""), "\n", "\\n");
        listing += '\n';
    }
    return listing;
}

int ArgumentCount(std::string_view words) {
    // Gaps count too: "{0} and {2}" gives 3.
    const std::set<int> numbers = Placeholders(words);
    return numbers.empty() ? 0 : *numbers.rbegin() + 1;
}

std::string WithLineBreaks(std::string_view words) {
    return Replaced(words, "\\n", "\n");
}

}  // namespace bake
