/*
 * Maps names to the factories that make components, and finds a component's name by comparing
 * factories.
 */
#include "engine/world/registry.h"

#include "engine/core/error.h"

namespace engine {

void ComponentRegistry::Add(std::string_view name, Component::Factory factory) {
    // emplace keeps an earlier entry, so adding the same pair twice passes and a different factory
    // under that name fails.
    if (factories.emplace(name, factory).first->second != factory) Fail("two components are called {}", name);
}

Component::Factory ComponentRegistry::Find(std::string_view name) const {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second;
}

std::string_view ComponentRegistry::NameOf(const Component& component) const {
    for (const auto& [name, factory] : factories) {
        if (factory == component.GetFactory()) return name;
    }
    return {};
}

}  // namespace engine
