// What the restaurant earned while the player was away.
#pragma once

#include <cstdint>
#include <string>

#include "config/table.h"
#include "namespaces.h"

namespace services {

/// The first-stretch and later rates of a chapter.
const config::Floats& GetOfflineFactorByChapter(int chapterId);

/// For minutes that are already capped: the first stretch pays at one rate and the rest at another. It stops at the
/// largest amount that 64 bits hold.
std::int64_t OfflineIncome(int minutes, std::int64_t incomePerMinute, float coupleBonus, int chapter);

/// " 2 h 5 min", with the numbers in colour.
std::string OfflineTimeText(int minutes);

}  // namespace services
