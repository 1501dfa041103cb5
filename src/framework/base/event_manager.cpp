/*
 * Keeps one list of listeners per event key, and never edits a list that a raise is still reading.
 * TriggerEvent walks a snapshot, while Add and Remove go through Editable, which first copies a
 * list that is held elsewhere. So a listener may register, remove or raise again from inside its
 * own call.
 */
#include "framework/base/event_manager.h"

#include "engine/core/error.h"

namespace framework {

void EventManager::RemoveListening(EventKey key, Owner owner) {
    Remove(key, [=](const Entry& entry) { return entry.owner == owner; });
}

void EventManager::RemoveListening(Owner owner) {
    for (std::size_t key = 0; key < nodes.size(); ++key) RemoveListening(static_cast<EventKey>(key), owner);
}

void EventManager::RemoveAllListeners(EventKey key) {
    nodes.at(static_cast<int>(key)).reset();
}

void EventManager::TriggerEvent(EventKey eventKey, const Payload& mess) {
    const std::shared_ptr<const EventNode> snapshot = nodes.at(static_cast<int>(eventKey));
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
        // An earlier listener in the same raise may have destroyed this owner, so it is asked
        // right before the call.
        if (entry.owner) entry.listener(mess);
    }
}

int EventManager::ListenerCount() const {
    std::ptrdiff_t count = 0;
    for (const auto& node : nodes) {
        if (node) count += std::ranges::count_if(*node, [](const Entry& entry) { return bool(entry.owner); });
    }
    return static_cast<int>(count);
}

void EventManager::FailPayload(EventKey key, std::string_view wanted) {
    Fail("event {} came without the {} that a listener expects", static_cast<int>(key), wanted);
}

void EventManager::Add(EventKey key, Entry entry) {
    Editable(key).push_back(std::move(entry));
}

void EventManager::Remove(EventKey key, const std::function<bool(const Entry&)>& matches) {
    const auto& node = nodes.at(static_cast<int>(key));
    // Looks first, so that a removal with no match neither copies a list nor creates one.
    if (node && std::ranges::any_of(*node, matches)) std::erase_if(Editable(key), matches);
}

// A raise in progress keeps the list it began with.
EventManager::EventNode& EventManager::Editable(EventKey key) {
    std::shared_ptr<EventNode>& node = nodes.at(static_cast<int>(key));
    // A count above 1 means that a raise holds the list, and 0 that there is none yet; both get a
    // fresh one.
    if (node.use_count() != 1) node = std::make_shared<EventNode>(node ? *node : EventNode());
    std::erase_if(*node, [](const Entry& entry) { return !entry.owner; });
    return *node;
}

}  // namespace framework
