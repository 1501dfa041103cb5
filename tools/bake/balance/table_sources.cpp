/*
 * Sorts the row elements of the balance files into lists, one for each table name. Read expands
 * each file and passes it to Add, whose rows AddRow files by tag and chapter, and the tile levels
 * then come in through Add as well. Of and Named look the lists up afterwards and return
 * references into this object, so they last only as long as it does.
 */
#include "bake/balance/table_sources.h"

#include "bake/balance/curves.h"
#include "bake/balance/tile_levels.h"
#include "config/catalogue.h"

namespace bake {

TableSources TableSources::Read(Bakery& bakery) {
    // The curves must be in the markup before the first file is expanded through it.
    DefineCurves(bakery.markup());
    TableSources sources;
    for (const Path& file : bakery.Files("content/balance", ".xml")) {
        bakery.Try([&] {
            // Other roots only make sense where they are included.
            const Element root = Markup::Parse(ReadTextFile(bakery.Project() / file), file.string());
            if (root.tag == "tables") sources.Add(bakery.markup().Expand(root));
        });
    }
    AddTileLevels(bakery, sources);
    return sources;
}

void TableSources::Add(const Element& root) {
    root.AllowOnly({"chapter"});
    // A root without a chapter gives an empty list, which AddRow refuses only for families that
    // have a table in each chapter.
    for (const Element& row : root.children) AddRow(row, root.Get("chapter", std::vector<int>()));
}

void TableSources::AddRow(const Element& row, const std::vector<int>& chapters) {
    if (row.tag == "rows") {
        for (const Element& inner : row.children) AddRow(inner, chapters);
        return;
    }
    if (row.tag == "Icon") return icons.push_back(row);
    if (!row.children.empty()) row.Refuse(fmt::format("<{}> can't hold other elements", row.tag));

    // Chapter 1 stands for the whole family here, so a family with chapters is only known if it
    // has a table for chapter 1.
    const config::TableInfo* table = config::FindTable(TableName(row.tag, 1));
    if (!table) row.Refuse(fmt::format("there is no table {}", row.tag));
    if (table->chapter != 0) {
        if (chapters.empty()) row.Refuse(fmt::format("{} rows belong in a <tables> with a chapter", row.tag));
        for (const int chapter : chapters) {
            const std::string name = TableName(row.tag, chapter);
            if (!config::FindTable(name)) row.Refuse(fmt::format("there is no chapter {}", chapter));
            // Each chapter gets its own copy: under chapters 1 and 2, an Item row lands in both
            // Item_1_Data and Item_2_Data.
            tables[name].push_back(row);
        }
        return;
    }
    Rows& rows = tables[table->name];
    // A table that is one object keeps a single row. Later rows add their attributes to it, and a
    // repeated one is refused instead of overwriting the first.
    if (!table->isOneObject || rows.empty()) return rows.push_back(row);
    for (const auto& [name, value] : row.attributes) {
        if (rows.front().Has(name)) row.Refuse(fmt::format("{} is set twice", name));
        rows.front().Set(name, value);
    }
}

const Rows& TableSources::Of(std::string_view family, int chapter) const {
    return Named(TableName(family, chapter));
}

const Rows& TableSources::Named(const std::string& table) const {
    // It is static so that the returned reference stays valid after the call.
    static const Rows none;
    if (!config::FindTable(table)) Fail("there is no table {}", table);
    const auto found = tables.find(table);
    return found == tables.end() ? none : found->second;
}

std::string TableName(std::string_view family, int chapter) {
    // The shared name wins if it exists. Otherwise the name is only composed, so the caller has to
    // check that there is such a table.
    const std::string shared = fmt::format("{}_Data", family);
    return config::FindTable(shared) ? shared : fmt::format("{}_{}_Data", family, chapter);
}

}  // namespace bake
