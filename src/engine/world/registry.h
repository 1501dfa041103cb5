// The components that content may name. Each folder lists its own in its components.cpp.
#pragma once

#include <map>

#include "engine/core/service.h"
#include "engine/world/component.h"

namespace engine {

class ComponentRegistry {
public:
    /// Under their class names.
    template <class... T>
    void Add() {
        (Add(TypeName<T>(), &MakeComponent<T>), ...);
    }
    void Add(std::string_view name, Component::Factory factory);

    /// Null if there is none.
    Component::Factory Find(std::string_view name) const;
    /// Empty if its class isn't registered.
    std::string_view NameOf(const Component& component) const;

private:
    std::map<std::string_view, Component::Factory> factories;
};

inline ComponentRegistry& Components() {
    return Service<ComponentRegistry>();
}

}  // namespace engine
