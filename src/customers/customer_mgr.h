// Runs the customers of the restaurant scene.
#pragma once

#include "customers/routes/customer_routes.h"

namespace customers {

class CustomerMgr : public Component, public CustomerRoutes {
public:
    void Bind(Fields& fields) override { BindRoutes(fields); }
};

}  // namespace customers
