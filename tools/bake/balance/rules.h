// The rules that rows must keep for the game's code to read them safely, and the means to write them.
#pragma once

#include "bake/balance/table_sources.h"

namespace bake {

/// Item ids.
constexpr int kCoins = 1, kDiamonds = 4;

/// One row as a rule sees it. Columns that were left out read as the game reads them: zero or empty.
class RowView {
public:
    RowView(std::string table, int number, const Element& source)
        : table(std::move(table)), number(number), source(&source) {}

    int Int(std::string_view column) const { return source->Get(column, 0); }
    double Number(std::string_view column) const { return source->Get(column, 0.0); }
    std::vector<int> Ints(std::string_view column) const { return source->Get(column, std::vector<int>()); }
    std::vector<double> Numbers(std::string_view column) const { return source->Get(column, std::vector<double>()); }
    std::string Text(std::string_view column) const { return source->Get(column, ""); }
    /// The entries of a list, and the texts of a list of texts.
    int Count(std::string_view column) const;
    int TextCount(std::string_view column) const;

    /// "content/balance/town/menus.xml:2: StallFood_1_Data row 3"
    std::string Place() const { return fmt::format("{}: {} row {}", source->where, table, number); }

private:
    std::string table;
    int number;
    const Element* source;
};

/// Some rows of one table.
struct RowList {
    RowList Where(std::string_view column, int value) const;
    /// Null if no row has the value.
    const RowView* Find(std::string_view column, int value) const;
    std::vector<int> Column(std::string_view column) const;

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    int Count() const { return static_cast<int>(rows.size()); }

    /// "StallLevel_1_Data, ID 12003"
    std::string description;
    std::vector<RowView> rows;
};

/// One chapter's tables, and the rules found broken in them.
class Rules {
public:
    Rules(const TableSources& sources, int chapter) : chapter(chapter), sources(sources) {}

    const RowList& Table(std::string_view family);

    /// Notes the rule if it doesn't hold, and returns whether it does.
    bool Require(bool holds, const RowView& row, std::string_view rule);
    bool Require(bool holds, const RowList& rows, std::string_view rule);

    /// The column reads exactly these values, in order.
    bool RequireValues(const RowList& rows, std::string_view column, const std::vector<int>& values);
    void RequireUnique(const RowList& rows, std::string_view column);
    void RequirePositive(const RowList& rows, std::string_view column);
    void RequireNeverFalls(const RowList& rows, std::string_view column);
    /// There are rows, and the column is -1 on the last of them and no other.
    void RequireClosed(const RowList& rows, std::string_view column);
    /// Rows with the same value stand next to each other.
    void RequireGrouped(const RowList& rows, std::string_view column);
    /// The column is two numbers, the lower first.
    bool RequireRanges(const RowList& rows, std::string_view column);
    /// The column is filled in, and its words use no more arguments than the code passes.
    void RequireText(const RowView& row, std::string_view column, int arguments = 0);

    const int chapter;
    std::vector<std::string> broken;

private:
    const TableSources& sources;
    std::map<std::string, RowList, std::less<>> tables;
};

/// 1, 2, ... count.
std::vector<int> OneTo(int count);

/// Every broken rule of both chapters, as "file:line: table row n: rule".
std::vector<std::string> BrokenRules(const TableSources& sources);

// These live in rules/.
void CheckConstants(Rules& rules);
void CheckBuildings(Rules& rules);
void CheckStalls(Rules& rules);
void CheckFurniture(Rules& rules);
void CheckService(Rules& rules);
void CheckPower(Rules& rules);
void CheckStaff(Rules& rules);
void CheckCustomers(Rules& rules);
void CheckMissions(Rules& rules);
void CheckRemarks(Rules& rules);
void CheckGuides(Rules& rules);
void CheckEvents(Rules& rules);
void CheckRanking(Rules& rules);
void CheckTiles(Rules& rules);
void CheckTexts(Rules& rules);

}  // namespace bake
