/*
 * Runs the recorded destroy functions newest first, taking each off the list before its call,
 * which may add more.
 */
#include "engine/core/service.h"

#include <vector>

namespace engine {
namespace {
std::vector<void (*)()> destroyers;
}

void detail::OnServiceReset(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void ResetServices() {
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

}  // namespace engine
