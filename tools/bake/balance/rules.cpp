/*
 * Gives rule checks their view of the table rows and the means to state a rule, then runs the
 * checks. A `Rules` object loads a table when it is first asked for and keeps it, so checks can
 * hold references and pointers to its rows while the object lives. A rule that doesn't hold adds a
 * line to `broken` and the check goes on, so one run can report many problems. At the end the
 * lines of both chapters are merged without repeats.
 */
#include "bake/balance/rules.h"

#include <numeric>

#include "bake/balance/table_baker.h"
#include "bake/texts/text_sources.h"

namespace bake {

int RowView::Count(std::string_view column) const {
    return static_cast<int>(ListItems(Text(column), true).size());
}

int RowView::TextCount(std::string_view column) const {
    const int written = static_cast<int>(TextsIn(Text(column)).size());
    // If no texts are found, every two entries of the list count as one text: six entries give 3,
    // and so do seven.
    return written > 0 ? written : Count(column) / 2;
}

// The copied rows keep their numbers from the full table, so messages still point to the right
// place. The filter is added to the description for the case where no row is left to name.
RowList RowList::Where(std::string_view column, int value) const {
    RowList found{fmt::format("{}, {} {}", description, column, value), {}};
    std::ranges::copy_if(rows, std::back_inserter(found.rows),
                         [&](const RowView& row) { return row.Int(column) == value; });
    return found;
}

// The first match wins. The pointer leads into this list, so don't keep one that was found in a
// temporary `Where` result.
const RowView* RowList::Find(std::string_view column, int value) const {
    const auto found = std::ranges::find_if(rows, [&](const RowView& row) { return row.Int(column) == value; });
    return found == rows.end() ? nullptr : &*found;
}

std::vector<int> RowList::Column(std::string_view column) const {
    std::vector<int> values;
    values.reserve(rows.size());
    for (const RowView& row : rows) values.push_back(row.Int(column));
    return values;
}

const RowList& Rules::Table(std::string_view family) {
    // Map nodes don't move, so a reference to one table stays valid while others are loaded.
    const auto [entry, added] = tables.try_emplace(std::string(family));
    RowList& list = entry->second;
    if (!added) return list;
    list.description = TableName(family, chapter);
    for (const Element& row : sources.Of(family, chapter)) {
        // Rows are numbered from 1. Each holds a pointer to its source element, so the sources
        // must outlive this object.
        list.rows.emplace_back(list.description, list.Count() + 1, row);
    }
    return list;
}

bool Rules::Require(bool holds, const RowView& row, std::string_view rule) {
    if (!holds) broken.push_back(fmt::format("{}: {}", row.Place(), rule));
    return holds;
}

bool Rules::Require(bool holds, const RowList& rows, std::string_view rule) {
    // The first row stands for the whole list, which gives the message a file and line. An empty
    // list can offer only its description.
    if (rows.Count() > 0) return Require(holds, rows.rows.front(), rule);
    if (!holds) broken.push_back(fmt::format("{} (no rows): {}", rows.description, rule));
    return holds;
}

bool Rules::RequireValues(const RowList& rows, std::string_view column, const std::vector<int>& values) {
    const std::vector<int> found = rows.Column(column);
    if (found == values) return true;
    // The first difference picks the row to blame. Reading 1 2 4 where 1 2 3 is wanted blames the
    // third row, and a surplus row is blamed itself. If the list is merely too short, the
    // difference lies past its end and the list as a whole is blamed.
    const auto wrong = std::ranges::mismatch(found, values).in1 - found.begin();
    const std::string rule = fmt::format("{} must read {} in turn", column, fmt::join(values, " "));
    return wrong < rows.Count() ? Require(false, rows.rows[wrong], rule) : Require(false, rows, rule);
}

void Rules::RequireUnique(const RowList& rows, std::string_view column) {
    std::set<int> seen;
    for (const RowView& row : rows) {
        // The first row with a value passes and each later one is noted. Rows that leave the
        // column out read as 0 and so clash with each other.
        Require(seen.insert(row.Int(column)).second, row, fmt::format("{} must be unique", column));
    }
}

void Rules::RequirePositive(const RowList& rows, std::string_view column) {
    for (const RowView& row : rows) Require(row.Number(column) > 0, row, fmt::format("{} must be above 0", column));
}

void Rules::RequireNeverFalls(const RowList& rows, std::string_view column) {
    for (int i = 1; i < rows.Count(); ++i) {
        Require(rows.rows[i].Number(column) >= rows.rows[i - 1].Number(column), rows.rows[i],
                fmt::format("{} must not fall", column));
    }
}

void Rules::RequireClosed(const RowList& rows, std::string_view column) {
    Require(rows.Count() > 0, rows, "at least one row is needed");
    for (const RowView& row : rows) {
        // Comparing addresses tells whether this is the last row. The equality works both ways: it
        // catches a last row without -1 and an earlier row with it.
        Require((row.Int(column) == -1) == (&row == &rows.rows.back()), row,
                fmt::format("{} must be -1 on the last row and no other", column));
    }
}

void Rules::RequireGrouped(const RowList& rows, std::string_view column) {
    const std::vector<int> values = rows.Column(column);
    std::set<int> seen;
    for (int i = 0; i < rows.Count(); ++i) {
        // In 5 5 7 5 the last row breaks the rule: 5 was seen before, but its neighbour is 7. The
        // first insert always succeeds, so `values[i - 1]` is never read at index 0.
        Require(seen.insert(values[i]).second || values[i] == values[i - 1], rows.rows[i],
                fmt::format("rows of one {} must stand together", column));
    }
}

// Stops at the first bad row, so at most one is noted. When it returns true, callers may index
// both numbers of each row; an empty list also gives true.
bool Rules::RequireRanges(const RowList& rows, std::string_view column) {
    return std::ranges::all_of(rows, [&](const RowView& row) {
        const std::vector<double> range = row.Numbers(column);
        return Require(range.size() == 2 && range[0] <= range[1], row, fmt::format("{} is a low and a high", column));
    });
}

void Rules::RequireText(const RowView& row, std::string_view column, int arguments) {
    Require(row.Count(column) > 0, row, fmt::format("{} needs a text, or -1", column));
    for (const std::string& text : TextsIn(row.Text(column))) {
        Require(ArgumentCount(text) <= arguments, row, fmt::format("{} is given {} arguments", column, arguments));
    }
}

std::vector<int> OneTo(int count) {
    // A negative count gives an empty list.
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// The text of a rule is its identity. Each line is compared with everything gathered so far, so a
// line noted twice within one chapter is reported once as well.
std::vector<std::string> BrokenRules(const TableSources& sources) {
    std::vector<std::string> broken;
    for (const int chapter : {1, 2}) {
        Rules rules(sources, chapter);
        for (const auto check : {CheckConstants, CheckBuildings, CheckStalls, CheckFurniture, CheckService, CheckPower,
                                 CheckStaff, CheckCustomers, CheckMissions, CheckRemarks, CheckGuides, CheckEvents,
                                 CheckRanking, CheckTiles, CheckTexts}) {
            check(rules);
        }
        // Tables that the chapters share are checked twice.
        std::ranges::copy_if(rules.broken, std::back_inserter(broken),
                             [&](const std::string& rule) { return std::ranges::count(broken, rule) == 0; });
    }
    return broken;
}

}  // namespace bake
