// What the economy's table lookups share.
#pragma once

#include "config/table.h"
#include "engine/core/log.h"

namespace economy {

/// Level 0 asks for any row, and so gets the first.
inline bool MatchesLevel(int rowLevel, int wanted) {
    return wanted == 0 || rowLevel == wanted;
}

/// Hands the row on, with a complaint if there is none.
template <class Row, class... Args>
config::RowPtr<Row> OrLog(config::RowPtr<Row> row, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!row) LogError(fmt::format(complaint, std::forward<Args>(args)...));
    return row;
}

}  // namespace economy
