/*
 * Walks the system's list of interfaces for a running one that isn't the loopback and has an IPv4
 * or IPv6 address.
 */
#include "engine/platform/network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

bool IsNetworkReachable() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An entry may carry no address at all.
        if (!each->ifa_addr || (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) continue;
        reachable |= each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(first);
    return reachable;
}

}  // namespace engine
