// The pictures, templates and sounds that table rows name.
#pragma once

#include "bake/balance/table_sources.h"

namespace bake {

/// Bakes <Icon> elements, one atlas for each package and source file, so that a restaurant loads only its own.
void BakeIcons(Bakery& bakery, const Rows& icons);

/// Complains of every row that names a sprite, template or sound which the finished packages don't have.
void CheckTableSprites(Bakery& bakery, const TableSources& sources);

}  // namespace bake
