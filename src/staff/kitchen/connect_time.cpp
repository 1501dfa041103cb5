/*
 * Restarts the timer with data.num whenever the content is set, and fills the ring by the share of
 * waitTime passed.
 */
#include "staff/kitchen/connect_time.h"

#include "engine/ui/image.h"
#include "engine/world/fields.h"

namespace staff {

void ConnectTime::Bind(Fields& fields) {
    BIND(cycleFill);
}

void ConnectTime::UpateContent() {
    StartTimer(data.num);
    cycleFill->SetFill(0);
}

void ConnectTime::FlyBBUpdate() {
    TimedBB::FlyBBUpdate();
    cycleFill->SetFill(timer / waitTime);
}

}  // namespace staff
