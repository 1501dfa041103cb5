// Whether the machine is on a network at all.
#pragma once

namespace engine {

/// Sends nothing: true if any interface but the loopback is running and has an address.
bool IsNetworkReachable();

}  // namespace engine
