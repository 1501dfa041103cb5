/*
 * Writes a layer as a line of text and reads such lines back, checking them on the way.
 * ParseLevelLines splits the text into lines, ParseLine splits a line at its tabs, and ParseCells
 * takes the cell list. Bad input ends in Fail, whose Error ParseLevelLines catches to add the line
 * number. The split parts are views into the caller's text, which must outlive them.
 */
#include "tilegame/editor/level_text.h"

#include "engine/core/error.h"
#include "engine/core/parse.h"
#include "tilegame/rules/grid.h"

namespace tilegame {
namespace {

constexpr std::size_t kFields = 6, kCellsField = 2;

// Gives one part more than there are separators, so even an empty text yields one part and back()
// may be used on the result.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

int Number(std::string_view text) {
    const std::optional<int> number = WholeNumber(text);
    if (!number) Fail("\"{}\" is not a whole number", text);
    return *number;
}

config::Ints ParseCells(std::string_view field) {
    config::Ints cells;
    for (const std::string_view text : Split(field, '_')) {
        const int cell = Number(text);
        if (cell < 0 || cell >= kCellCount) Fail("cell {} is off the board", cell);
        if (std::ranges::count(cells, cell) > 0) Fail("cell {} comes twice", cell);
        cells.push_back(cell);
    }
    return cells;
}

config::Cube_Property ParseLine(std::string_view line) {
    std::vector<std::string_view> fields = Split(line, '\t');
    config::Cube_Property row;
    if (fields.size() == kFields) {
        row.IndexPos = ParseCells(fields[kCellsField]);
        // Without the cells field, both forms of the line leave the same five numbers in the same
        // order for the loop below.
        fields.erase(fields.begin() + kCellsField);
    } else if (fields.size() != kFields - 1) {
        Fail("expected {} fields, not {}", kFields, fields.size());
    }
    auto field = fields.begin();
    for (int* column : {&row.ID, &row.Layout, &row.PosX, &row.PosY, &row.CubeNum}) *column = Number(*field++);
    if (row.CubeNum != row.IndexPos.Count()) Fail("it counts {} tiles but lists {}", row.CubeNum, row.IndexPos.Count());
    return row;
}

}  // namespace

std::string LevelLine(std::string_view level, const config::Cube_Property& layer) {
    const std::string cells = layer.IndexPos.empty() ? "" : fmt::format("{}\t", fmt::join(layer.IndexPos, "_"));
    return fmt::format("{}\t{}\t{}{}\t{}\t{}", level, layer.Layout, cells, layer.PosX, layer.PosY, layer.CubeNum);
}

std::vector<config::Cube_Property> ParseLevelLines(std::string_view text) {
    std::vector<config::Cube_Property> rows;
    for (const std::string_view line : SplitLines(text)) {
        try {
            rows.push_back(ParseLine(line));
        } catch (const Error& error) {
            Fail("line {}: {}", rows.size() + 1, error.what());
        }
    }
    return rows;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    // A closing line break leaves an empty last part, which isn't a line. Just one is dropped: a
    // further blank line is kept, and ParseLine rejects it.
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

std::optional<int> WholeNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    return TryParseInt(text);
}

}  // namespace tilegame
