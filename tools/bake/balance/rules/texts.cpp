// Text columns: a row that leaves one out would show a broken reference.
#include "bake/balance/rules.h"
#include "bake/balance/table_baker.h"
#include "config/catalogue.h"

namespace bake {

void CheckTexts(Rules& rules) {
    for (const config::TableInfo& table : config::LoadedTables()) {
        if (table.chapter != 0 && table.chapter != rules.chapter) continue;
        const RowList& rows = rules.Table(table.family);
        // A column of integers is a text column once any of its rows holds words.
        std::set<std::string> texts;
        for (const RowView& row : rows) {
            for (const config::Column& column : table.columns) {
                const bool holdsWords =
                    column.type == config::CellType<config::Ints>() && !TextsIn(row.Text(column.name)).empty();
                if (holdsWords) texts.emplace(column.name);
            }
        }
        for (const std::string& column : texts) {
            for (const RowView& row : rows) {
                rules.Require(!TextsIn(row.Text(column)).empty() || row.Text(column) == "-1", row,
                              fmt::format("{} needs a text, or -1", column));
            }
        }
    }
}

}  // namespace bake
