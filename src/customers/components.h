// Makes the customers' components known to content.
#pragma once

namespace customers {

void RegisterCustomerComponents();

}  // namespace customers
