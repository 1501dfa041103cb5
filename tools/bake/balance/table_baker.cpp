/*
 * Bakes the rows of each loaded table into JSON and adds it to the bakery as a text asset.
 * BakeTables reads the sources and sends each table through TableJson, which lets CellWriter spell
 * each cell by the type of its column. Words found in integer columns go into one TableTexts
 * shared by all tables, and the cell keeps only a reference to them. The rules are checked last,
 * on the same sources, and both the sources and the collected texts are handed back to the caller.
 */
#include "bake/balance/table_baker.h"

#include <ranges>

#include "bake/balance/icons.h"
#include "bake/balance/rules.h"
#include "bake/texts/text_sources.h"
#include "config/json_data_loader_mgr.h"
#include "config/table_reader.h"
#include "engine/assets/library.h"

namespace bake {
namespace {

/// Roomy, so that a new text seldom takes an old one's index.
constexpr std::uint32_t kSheetSize = 16384;

/// FNV-1a, which unlike std::hash is the same in every build.
std::uint32_t SteadyHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    // The bytes are taken as unsigned, so letters beyond ASCII hash alike whether or not char is
    // signed. The product wraps at 32 bits by design.
    for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

/// Spells a value as the reader wants it for a column's type.
class CellWriter {
public:
    // The calls below are chosen by the type of the pointer they are given. The pointer is never
    // read, which is why List can pass a null one. The value is only viewed, so the cell's text
    // must outlive the writer.
    CellWriter(std::string_view value, TableTexts& texts) : value(value), texts(texts) {}

    std::string operator()(int*) const { return fmt::to_string(As<int>()); }
    std::string operator()(config::Long*) const { return Whole(); }
    std::string operator()(BigInteger*) const { return Whole(); }
    std::string operator()(double*) const { return fmt::format("{:.7f}", As<double>()); }
    std::string operator()(config::String*) const { return JsonString(value); }
    std::string operator()(config::Floats*) const { return List<float>(); }
    std::string operator()(config::Strings*) const { return List<config::String>(); }

    /// A float column takes at most six decimals.
    std::string operator()(float*) const {
        // 0.5 is first written as 0.500000 and trimmed to 0.5. For 2 the trimming stops at 2.0, so
        // one digit stays after the point.
        std::string text = fmt::format("{:.6f}", As<double>());
        while (text.ends_with('0') && !text.ends_with(".0")) text.pop_back();
        return text;
    }

    // Texts become pairs of sheet and index in one flat list: two texts with indexes 12 and 40
    // give [100,12,100,40]. A cell without texts is written as plain numbers.
    std::string operator()(config::Ints*) const {
        std::vector<std::string> references;
        for (const std::string& text : TextsIn(value)) {
            references.push_back(fmt::format("{},{}", kTableTextSheet, texts.IndexOf(text)));
        }
        return references.empty() ? List<int>() : fmt::format("[{}]", fmt::join(references, ","));
    }

private:
    template <class T>
    T As() const {
        T parsed{};
        Parse(value, parsed);
        return parsed;
    }

    std::string Whole() const { return BigInteger::Parse(Trim(value)).ToString(); }

    template <class T>
    std::string List() const {
        std::vector<std::string> items;
        // Each item gets a writer of its own, so it is spelled just as a single cell of that type
        // would be.
        for (const std::string_view item : ListItems(value, true)) {
            items.push_back(CellWriter(item, texts)(static_cast<T*>(nullptr)));
        }
        return fmt::format("[{}]", fmt::join(items, ","));
    }

    std::string_view value;
    TableTexts& texts;
};

}  // namespace

int TableTexts::IndexOf(const std::string& text) {
    // If another text holds the index, the next one is tried: when two texts both hash to 500, the
    // first to come gets 500 and the second 501. A text already in the sheet is met on the same
    // walk and keeps its index. The walk doesn't wrap, so an index can pass kSheetSize.
    int index = static_cast<int>(SteadyHash(text) % kSheetSize);
    while (sheet.try_emplace(index, text).first->second != text) ++index;
    return index;
}

std::vector<std::string> TextsIn(std::string_view cell) {
    std::vector<std::string> texts;
    // Empty cells, -1 and 1;2 consist of these characters alone and yield no texts. The bar isn't
    // among them, so 1|2 counts as two texts.
    if (cell.find_first_not_of("0123456789-.,; \t\n") == cell.npos) return texts;
    for (const auto text : std::views::split(cell, '|')) {
        texts.push_back(WithLineBreaks(Trim({text.begin(), text.end()})));
    }
    return texts;
}

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') json += '\\';
        json += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", static_cast<int>(c)) : std::string(1, c);
    }
    return json + '"';
}

std::string TableJson(const config::TableInfo& table, const Rows& rows, TableTexts& texts) {
    // Only a row can tell what type a column is.
    table.clear();
    // The row only lends its cells to the visit below, which needs their types and not their
    // values.
    void* const sample = table.appendRow();

    std::vector<std::string> objects;
    for (const Element& row : rows) {
        std::vector<std::string> cells;
        for (const auto& [name, value] : row.attributes) {
            try {
                const auto column = std::ranges::find(table.columns, name, &config::Column::name);
                if (column == table.columns.end()) Fail("there is no such column");
                cells.push_back(JsonString(name) + ':' + std::visit(CellWriter(value, texts), column->cell(sample)));
            } catch (const Error& error) {
                // The row joins objects only after its last cell, so the size plus 1 is its
                // number, counted from 1.
                row.Refuse(fmt::format("{} row {}, {}: {}", table.name, objects.size() + 1, name, error.what()));
            }
        }
        objects.push_back(fmt::format("{{{}}}", fmt::join(cells, ",")));
    }

    std::string json = fmt::format("[{}]", fmt::join(objects, ",\n"));
    // Such a table is a bare object instead of a list. AddRow has already merged its rows into
    // one, so the first object is the whole table.
    if (table.isOneObject) json = objects.empty() ? "{}" : objects.front();
    config::ReadTable(table, json);
    return json;
}

BakedTables BakeTables(Bakery& bakery, const std::set<std::string>& modelIcons) {
    BakedTables baked{TableSources::Read(bakery), {}};
    for (const config::TableInfo& table : config::LoadedTables()) {
        bakery.Try([&] {
            // A table without rows gets an empty list here, not an error, and is baked all the
            // same.
            const std::string json = TableJson(table, baked.sources.Named(table.name), baked.texts);
            const Bytes bytes(json.begin(), json.end());
            // The step takes copies of the name and the bytes, so it doesn't lean on the locals of
            // this pass.
            bakery.Add({.name = table.name, .recipe = bytes, .run = [name = table.name, bytes](Output& output) {
                            output.Add<TextAsset>(name, name, bytes);
                        }});
        });
    }
    bakery.Try([&] {
        // Icons are matched as package/name in lower case: package Ui with name Cook is looked up
        // as ui/cook. The matches also disappear from the sources that are returned.
        std::erase_if(baked.sources.icons, [&](const Element& icon) {
            return modelIcons.contains(ToLower(icon.Get("package") + "/" + icon.Get("name")));
        });
        BakeIcons(bakery, baked.sources.icons);
    });
    // A file that didn't expand would break a flood of rules, so stop at it first.
    bakery.Flush();

    bakery.Try(config::CheckAppConst);
    for (std::string& rule : BrokenRules(baked.sources)) bakery.Complain(std::move(rule));
    return baked;
}

}  // namespace bake
