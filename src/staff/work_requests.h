// Jobs waiting for staff, oldest first.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace staff {

struct StaffState {
    /// A seat, a stall or a pick-up point.
    int index = 0;
    /// Somebody has taken it.
    bool isWorking = false;
};

/// At most one request for each index.
class WorkRequests {
public:
    /// Nothing if it is listed already, taken or not.
    void Add(int index) {
        if (Find(index) == list.end()) list.push_back({index});
    }
    void Remove(int index) {
        std::erase_if(list, [index](const StaffState& request) { return request.index == index; });
    }
    bool IsTaken(int index) const {
        const auto found = std::ranges::find(list, index, &StaffState::index);
        return found != list.end() && found->isWorking;
    }
    /// False unless it was listed and pending.
    bool Take(int index) {
        const auto found = Find(index);
        if (found == list.end() || found->isWorking) return false;
        return found->isWorking = true;
    }
    std::optional<int> TakeOldest() {
        const auto found = std::ranges::find(list, false, &StaffState::isWorking);
        if (found == list.end()) return {};
        found->isWorking = true;
        return found->index;
    }
    void PutBack(int index) {
        if (const auto found = Find(index); found != list.end()) found->isWorking = false;
    }

    /// A copy, because starting a worker can change the list.
    std::vector<int> Pending() const {
        std::vector<int> pending;
        for (const StaffState& request : list) {
            if (!request.isWorking) pending.push_back(request.index);
        }
        return pending;
    }
    int Count() const { return static_cast<int>(list.size()); }

private:
    std::vector<StaffState>::iterator Find(int index) { return std::ranges::find(list, index, &StaffState::index); }

    std::vector<StaffState> list;
};

}  // namespace staff
