// Tells the analytics how far a player has come in the first restaurant. In the second these do nothing.
#pragma once

namespace economy {

void ReportStallBuilt(int id);
void ReportAreaOpened(int areaId);
/// These two also wait for the end of the tutorial.
void ReportStarsGained();
void ReportPowerGained();

}  // namespace economy
