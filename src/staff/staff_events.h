// The payloads of the events about stock and waiters. Both go into events by value.
#pragma once

namespace staff {

/// For StockUpdate and StockWork.
struct StockUpdateEventData {
    int id = 0;
    /// Which of the build's stocks; 0 for a stall.
    int index = 0;
};

/// For WaiterWork.
struct WaiterEvent {
    int stallId = 0;
    bool isWork = false;
};

}  // namespace staff
