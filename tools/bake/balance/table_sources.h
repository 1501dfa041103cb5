// The rows written under content/balance, sorted into their tables. A row is an element whose tag is the table's
// family and whose attributes are its columns.
#pragma once

#include <map>

#include "bake/bakery.h"

namespace bake {

using Rows = std::vector<Element>;

class TableSources {
public:
    /// Every file with a <tables> root, in name order. Broken files become the bakery's complaints.
    static TableSources Read(Bakery& bakery);

    /// Takes the rows of an expanded <tables chapter="1 2">. Rows of a family with one table ignore the chapter.
    void Add(const Element& root);

    /// The rows of a family in a chapter, in the order written.
    const Rows& Of(std::string_view family, int chapter) const;
    /// By the table's own name: "Item_1_Data".
    const Rows& Named(const std::string& table) const;

    /// The <Icon package name emoji> elements that stand among the rows.
    Rows icons;

private:
    void AddRow(const Element& row, const std::vector<int>& chapters);

    std::map<std::string, Rows> tables;
};

/// "Item_1_Data" for a family with a table in each chapter, else "Map_Data".
std::string TableName(std::string_view family, int chapter);

}  // namespace bake
