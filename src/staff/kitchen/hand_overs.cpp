// The staff controller's hand-overs: which cook brings the goods to a waiting stock worker.
#include "framework/assets/asset_mgr.h"
#include "staff/kitchen/cargo_texture.h"
#include "staff/kitchen/cook.h"
#include "staff/restocking/stock.h"

namespace staff {

// The request is saved first, because GoToConnect takes the oldest saved one, which may be another
// worker's. If no cook can go, it stays for a later GoToConnect or FinishConnect to pick up.
void StaffController::SendConnectRequest(const PickUpRef& info) {
    SaveConnectRequest(info->index);
    if (const auto cook = GetIdleCook(info->index)) cook->GoToConnect();
}

Handle<Cook> StaffController::GetIdleCook(int index) const {
    const Vec3 point = connectPoints->Child(index)->Position();
    return Nearest(cooks, [=](const Cook& cook) {
        return cook.CanHandOver() ? glm::distance(cook.Position(), point) : kFarthest;
    });
}

// The request is used up even when no worker is waiting at its point; the result is then null.
Handle<Stock> StaffController::TriggerConnectEvent() {
    const auto point = connects.TakeOldest();
    return point ? FindConnectStock(*point) : nullptr;
}

Handle<Stock> StaffController::FindConnectStock(int index) const {
    for (const auto& worker : stocks) {
        if (worker->Status() == StockStatus::PickUp && worker->info->index == index) return worker;
    }
    return {};
}

Handle<CargoTexture> StaffController::GetCargo() {
    for (const auto& cargo : cargos) {
        if (cargo->node->IsActive()) continue;
        // Switched on before it is returned, or the next caller would take the same picture as
        // free.
        cargo->node->SetActive(true);
        return cargo;
    }
    const Handle<Node> made = AssetMgr::Instance().LoadGameobj("Cargo");
    made->SetParent(node);
    return cargos.emplace_back(made->Get<CargoTexture>());
}

}  // namespace staff
