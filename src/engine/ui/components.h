// Makes the interface's components known to content.
#pragma once

namespace engine {

void RegisterInterfaceComponents();

}  // namespace engine
