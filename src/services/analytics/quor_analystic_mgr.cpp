/*
 * Turns an event's enum value into its name, logs it and raises the signal to which the forwarders
 * subscribe.
 */
#include "services/analytics/quor_analystic_mgr.h"

namespace services {
namespace {

#define NAME_OF(name) #name,
// Made from the same list as the enum, so the indexes agree: AD1 has value 8 and finds "AD1".
constexpr std::string_view kEventNames[] = {ANALYSTIC_EVENTS(NAME_OF)};
#undef NAME_OF

}  // namespace

void QuorAnalysticMgr::SendEvent(AnalysticEvent eventName, std::string_view eventKey, std::string_view eventValue) {
    const std::string_view name = kEventNames[static_cast<int>(eventName)];
    LogInfo(fmt::format("## QuorAnalysticMgr=> eventName:{},eventKey:{},eventValue:{}", name, eventKey, eventValue));
    QuorAnalysticVessel.Raise(name, eventKey, eventValue);
}

}  // namespace services
