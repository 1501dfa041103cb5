// Makes the activities' components known to content.
#pragma once

namespace activities {

void RegisterActivityComponents();

}  // namespace activities
