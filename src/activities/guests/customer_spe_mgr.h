// Decides when each special guest comes, and sends them along their routes. Nothing here is saved: whenever the
// restaurant starts, every kind waits afresh.
#pragma once

#include <optional>

#include "activities/guests/customer_spe.h"
#include "activities/guests/guest_routes.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"

namespace activities {

class CustomerSpeMgr : public Component {
public:
    static constexpr float timeInterve = 2;
    static constexpr int kDueInvestorFirst = 17, kDueInvestorSecond = 10;

    static inline Handle<CustomerSpeMgr> instance;

    void Bind(Fields& fields) override;

    /// Starts every kind's clock, once the tutorial is over.
    void InitCustomer();
    void SetWatchAds(const config::CustomerSpecial_Property& row, bool isWatchAds);
    /// The guest of that kind in the scene, if any.
    Handle<CustomerSpe> GetCSById(int id) const;
    Handle<CustomerSpe> GetCustomerSpeById(int hashCode) const;
    /// At once, whatever its clock says.
    void LoadCus(int id);
    void UdpateCS(float seconds);
    void CreateRoleAtOnlineTime();
    /// 1 due, -1 not.
    int P(const config::CustomerSpecial_Property& row) const;

    /// The routes in, which end at the guest's spot, and the routes out. Route k of one belongs with k of the other.
    ChapterPathLine pathLines, leaveTf;

    std::vector<Lease<CustomerSpe>> customerSpes;
    /// Waiting kinds. One that left goes to the end.
    std::vector<config::RowPtr<config::CustomerSpecial_Property>> customers;
    /// When each kind, by RoleIndex, began to wait. Empty until the tutorial is over.
    std::vector<DateTime> onlineTime;
    std::vector<int> watchAdsInterval;
    /// RoleIndex to the route by which that guest came in.
    OrderedMap<int, int> recordLineDic;
    float timer = 0;
    /// The dancer or the magician is here.
    bool isShowed = false;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void LoadCs(const config::CustomerSpecial_Property& row);
    void MoveEndHandle(CustomerSpe& guest);
    void SpeRoleTriggerEvent(int hashCode);
    void SpeRoleLeave(int hashCode);
    void BackToWaiting(int roleIndex);
    static std::vector<Vec3> Waypoints(Handle<Node> route);
    const PathTransform* RoutesOf(const ChapterPathLine& lines, int roleIndex) const;

    int nextHashCode = 0;
};

}  // namespace activities
