/*
 * Keeps the slots through which handles reach objects: a new object takes a vacant slot or adds
 * one, and retiring empties the slot and raises its generation, so older keys no longer match.
 */
#include "engine/core/handle.h"

#include <vector>

#include "engine/core/error.h"

namespace engine {
namespace {

struct SlotTable {
    // Slot 0 is taken up front and stays empty.
    std::vector<detail::Slot> slots{1};
    std::vector<std::uint32_t> vacant;
};

SlotTable& Table() {
    // Never freed: objects with static lifetime may still retire while the program exits.
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

void detail::FailDeadHandle(std::string_view type, bool wasSet) {
    Fail("used a {} that {}", type, wasSet ? "has been destroyed" : "is missing");
}

Object::Object() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        key.slot = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
        // Growing may move the slots, so the pointer that Key::Find reads must follow.
        detail::slots = table.slots.data();
    } else {
        key.slot = table.vacant.back();
        table.vacant.pop_back();
    }
    table.slots[key.slot].object = this;
    key.generation = table.slots[key.slot].generation;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // A second retirement would list the slot as vacant twice.
    if (!IsAlive()) return;
    Table().slots[key.slot] = {nullptr, key.generation + 1};
    Table().vacant.push_back(key.slot);
}

}  // namespace engine
