// The facility panels' components that content may name.
#pragma once

namespace screens {

void RegisterFacilityComponents();

}  // namespace screens
