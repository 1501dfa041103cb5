// What the driver can tell about the running game. Each adds its fields to a reply.
#pragma once

#include "drive/commands.h"

namespace drive {

/// Rectangles are [x, y, width, height] from the top left, as in a screenshot.
void ReportTree(Json& reply);
void ReportState(Json& reply);
/// Runs and draws frames for this long.
void ReportProfile(Driver& driver, double seconds, Json& reply);

}  // namespace drive
