// Decides when each special guest comes, and sends them along their routes.
#pragma once

#include "activities/guests/guest_routes.h"

namespace activities {

class CustomerSpeMgr : public Component {
public:
    void Bind(Fields& fields) override;

    /// The routes in, which end at the guest's spot, and the routes out. Route k of one belongs with k of the other.
    ChapterPathLine pathLines, leaveTf;
};

}  // namespace activities
