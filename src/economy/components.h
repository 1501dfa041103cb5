// The economy's components that content may name.
#pragma once

namespace economy {

void RegisterEconomyComponents();

}  // namespace economy
