/*
 * Ties the route lists and graphs to their scene fields, with each nested struct binding its own
 * list.
 */
#include "customers/routes/customer_routes.h"

#include "engine/world/fields.h"

namespace customers {

void PosQueue::Bind(Fields& fields) {
    BIND(tfs);
}

void PosLevelQueue::Bind(Fields& fields) {
    BIND(sqs);
}

void PosMultiQueue::Bind(Fields& fields) {
    BIND(datas);
}

void LevelPMQ::Bind(Fields& fields) {
    BIND(datas);
}

void MNavigate::Bind(Fields& fields) {
    BIND(bfs);
}

// CustomerRoutes is not a Component, so its holder has to call this with its own fields before any
// route is used.
void CustomerRoutes::BindRoutes(Fields& fields) {
    BIND(bornPos, nCEnter, comQueuePq, restAreaPq, nCTakeMeal, takeMealDirTf, nCTrayMakeMeal);
    BIND(nCStallTf, nCStallGetFoodPos, stallDirTf);
    BIND(nCDiningPath, nCLastSeatPos, diningSeats, diningSeatLoves, diningDir, linkDiningPos);
    BIND(enterQuequePoints, dcQuqueTf, wCCommonQueue, wCIngTf, wCMulQueuePQ, wCxscQP, wCLinePQ);
    BIND(leaveTf, bfs, mNavigate);
    BIND(pedestrianTfs, pedestrianBfs, nCHangOut, buyFoodRound, stallMultiQueue);
}

}  // namespace customers
