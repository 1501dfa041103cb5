// The staff controller's cleaning requests: which cleaner goes to which seat.
#include "staff/cleaning/cleaner.h"
#include "staff/staff_controller.h"

namespace staff {

// Goes through the pending seats of each dining area, not just the new one, so earlier requests
// get another try.
void StaffController::UpdateCleaner(const std::array<int, 2>& buildAndSeat) {
    SaveCleanerMessage(buildAndSeat[0], buildAndSeat[1]);
    for (auto& [buildId, requests] : cleanerDic) {
        for (const int seat : requests.Pending()) {
            // The cleaner is found before the request is taken, so a seat with nobody free stays
            // pending.
            const auto cleaner = FindIdleCleaner(buildId, seat);
            if (cleaner && requests.Take(seat)) cleaner->InitPath(seat);
        }
    }
}

Handle<Cleaner> StaffController::FindIdleCleaner(int areaId, int index) const {
    return Nearest(cleanerListDic.Get(areaId), [=](const Cleaner& cleaner) {
        // Only a resting cleaner gets a real distance.
        return cleaner.Status() == CleanerStatus::Breath ? cleaner.MinDistance(index) : kFarthest;
    });
}

}  // namespace staff
