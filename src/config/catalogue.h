// The tables that are loaded, described so that one reader can fill them all and `bake` can write them all.
#pragma once

#include <variant>

#include "config/table.h"

namespace config {

/// One column of one row.
using Cell = std::variant<int*, Long*, float*, double*, String*, Ints*, Floats*, Strings*, BigInteger*>;

/// Which of the Cell's types a column is, without a row to ask.
template <class T>
constexpr std::size_t CellType() {
    return Cell(static_cast<T*>(nullptr)).index();
}

struct Column {
    std::string_view name;
    Cell (*cell)(void* row);
    std::size_t type = 0;
};

struct TableInfo {
    /// "Item_1_Data": the text asset's name, and in lower case its package's.
    std::string name;
    std::string_view family;
    /// 0 if both chapters share it.
    int chapter;
    std::span<const Column> columns;
    /// Leaves it loaded, with no rows.
    void (*clear)();
    void* (*appendRow)();
    /// The constants are one object rather than an array of them.
    bool isOneObject = false;
};

/// In the order they load.
const std::vector<TableInfo>& LoadedTables();
/// Null if no such table is loaded.
const TableInfo* FindTable(std::string_view name);

}  // namespace config
