// Takes the player to where a mission is done.
#pragma once

#include "config/tables/missions.h"

namespace screens {

/// Moves the camera there and points, or opens the staff list. Some kinds have no place.
void GoToMission(const config::TaskList_Property& mission);

}  // namespace screens
