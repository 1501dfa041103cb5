// Reads a table's JSON. A number's kind follows from how it is written, so that money never passes through a double.
#pragma once

#include "config/catalogue.h"

namespace config {

/// Replaces the table's rows. An Error names the table, row and column.
void ReadTable(const TableInfo& table, std::string_view json);

}  // namespace config
