/*
 * When a collider tagged Cus enters the trigger, gives back that customer's place, with notice to
 * the reception, and ends their speed boost.
 */
#include "customers/routes/check_cn_leave.h"

#include "customers/customer_nor.h"
#include "engine/world/picking.h"

namespace customers {

void CheckCnLeave::OnWake() {
    node->Get<BoxCollider>()->onTriggerEnter.Add(this, [](Handle<BoxCollider> other) {
        if (other->node->tag != "Cus") return;
        const Handle<CustomerNor> customer = other->node->Get<CustomerNor>();
        customer->ReturnPlace();
        customer->addMoveSpeed = 0;
    });
}

}  // namespace customers
