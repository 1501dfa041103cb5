// Makes the framework's components known to content.
#pragma once

namespace framework {

void RegisterFrameworkComponents();

}  // namespace framework
