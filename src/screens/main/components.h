// The main screen's components that content may name.
#pragma once

namespace screens {

void RegisterMainScreenComponents();

}  // namespace screens
