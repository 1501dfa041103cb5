/*
 * Holds the parts of the table templates that need no row type: failures that stop a read, misses
 * that are only logged, and the choice of chapter.
 */
#include "config/table.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "framework/save/player_data_mgr.h"

namespace config {

void detail::FailNoRow(std::string_view type) {
    Fail("read a {} that the table doesn't have", type);
}

void detail::FailIndex(std::ptrdiff_t index, std::size_t count) {
    Fail("read position {} of a table's list of {}", index, count);
}

void detail::LogMissingId(int id) {
    LogError(fmt::format("DataArray中没有该ID：{}", id));
}

void detail::LogBadIndex(int index) {
    LogError(fmt::format("DataArray下标越界：{}", index));
}

int detail::ResolveChapter(int chapterID) {
    chapterID = PlayerDataMgr::ResolveChapter(chapterID);
    if (chapterID == 1 || chapterID == 2) return chapterID;
    LogError("找不到数据");
    // Sends Facade to its default case, which gives an empty result.
    return 0;
}

}  // namespace config
