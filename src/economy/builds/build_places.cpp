// BuildMgr's count of customer places, and the reception's rest seats.
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "framework/base/event_manager.h"

namespace economy {
namespace {

// restSeat lists the indexes of the seats, so its size alone doesn't tell whether a given seat is
// bought.
bool IsRestSeatBought(int index) {
    return std::ranges::count(BuildMgr::State().restSeat, index) > 0;
}

}  // namespace

void BuildMgr::TakePlace(CustomerPlace& place) {
    // Somebody who has given a place back can take one again, and is counted again.
    if (std::exchange(place, CustomerPlace::Held) != CustomerPlace::Held) ++State().occSeatNum;
}

void BuildMgr::NewRecycleDiningSeat(CustomerPlace& place, int num, bool isNote) {
    // The mark becomes Returned even for a customer who held nothing, but only a holder lowers the
    // count. A second call therefore changes nothing.
    if (std::exchange(place, CustomerPlace::Returned) != CustomerPlace::Held) return;
    if (isNote) return RecycleDiningSeat(num);
    State().occSeatNum -= num;
}

void BuildMgr::RecycleDiningSeat(int num) {
    State().occSeatNum -= num;
    // Raised only when a pair fits. With 6 places all taken, giving back one is silent, and giving
    // back the next raises it.
    if (IsCreateCSByReamin()) Events().TriggerEvent(EventKey::TackNumber);
}

void BuildMgr::AddStallPlaces(int num) {
    // The share is tracked apart from the total so that ClearStallPlaces can take out exactly that
    // much, through a negative num.
    State().stallPlaces += num;
    State().allUnlockSeatNum += num;
}

int BuildMgr::GetChairType(int id) {
    const auto found = std::ranges::find(diningAreaIds, id);
    return found == diningAreaIds.end() ? -1 : static_cast<int>(found - diningAreaIds.begin());
}

void BuildMgr::ChairUnlockById(int id) {
    if (!IsChairById(id) || !IsUnlockAreadByBulidID(id)) return;
    // Adds without remembering what was added before, so a build may be credited only once per
    // entry. Three built tables give 2 * 3 = 6 places.
    State().allUnlockSeatNum += GetChairNumPerPos(id) * static_cast<int>(GetCanUseCom(id).size());
}

void BuildMgr::InitChairNum() {
    // This walks every build made of positions; ChairUnlockById skips those that aren't seats.
    for (const int id : State().buildSerData->sBuildCommbo.Keys()) ChairUnlockById(id);
}

void BuildMgr::InitRestChair() {
    const int bought = Facilities().GetSeatNum(APPConst::zdtId);
    for (int index = 0; index < bought; ++index) {
        if (!IsRestSeatBought(index)) State().restSeat.push_back(index);
    }
}

int BuildMgr::GetEnterRestAreaIndex(bool isOccupy) {
    for (int index = 0; index < kRestSeats; ++index) {
        bool& taken = State().mRestSeats[index];
        if (taken || !IsRestSeatBought(index)) continue;
        // With isOccupy false the seat stays free, so the call is only a look and the next one
        // finds the same seat.
        taken = isOccupy;
        return index;
    }
    return -1;
}

int BuildMgr::GetRestAreaNum() {
    const auto usable = std::ranges::count_if(State().restSeat, [](int index) { return index < kRestSeats; });
    return static_cast<int>(usable) - GetOccRestAreaNum();
}

int BuildMgr::GetOccRestAreaNum() {
    // The range is tested first, because a bought index of 8 or more has no flag to read.
    const auto isTaken = [](int index) { return index < kRestSeats && State().mRestSeats.at(index); };
    return static_cast<int>(std::ranges::count_if(State().restSeat, isTaken));
}

int BuildMgr::GetOccRestAreaQueueNum() {
    return static_cast<int>(std::ranges::count(State().mRestSeats, true));
}

void BuildMgr::AddRestAreaSeat(int index) {
    if (IsRestSeatBought(index)) return;
    State().restSeat.push_back(index);
    Events().TriggerEvent(EventKey::RestAreaSeatNumUpdate, index);
}

}  // namespace economy
