// Makes the services' components known to content.
#pragma once

namespace services {

void RegisterServiceComponents();

}  // namespace services
