// Turns the rows under content/balance into the JSON tables that the game loads. See docs/balance.md.
#pragma once

#include "bake/balance/table_sources.h"

namespace config {
struct TableInfo;
}

namespace bake {

/// The sheet of the language table that holds the words written in rows.
inline constexpr int kTableTextSheet = 100;

/// The English texts of the rows, each once.
class TableTexts {
public:
    /// Its index in the sheet, adding it if it is new. Saved reviews keep indexes, so they come from the words and not
    /// from the order of the rows.
    int IndexOf(const std::string& text);
    const std::map<int, std::string>& Sheet() const { return sheet; }

private:
    std::map<int, std::string> sheet;
};

/// The texts in a cell of an integer column, which separates several with "|". None if it holds numbers.
std::vector<std::string> TextsIn(std::string_view cell);

std::string JsonString(std::string_view text);

/// An Error names the file, line, table, row and column. Leaves the table loaded with these rows.
std::string TableJson(const config::TableInfo& table, const Rows& rows, TableTexts& texts);

struct BakedTables {
    TableSources sources;
    TableTexts texts;
};

/// Bakes every table that the game loads, with no rows if none are written, and complains of broken rules.
/// An <Icon> row only stands in until a model gives that sprite: `modelIcons` are those, in lower case.
BakedTables BakeTables(Bakery& bakery, const std::set<std::string>& modelIcons);

}  // namespace bake
