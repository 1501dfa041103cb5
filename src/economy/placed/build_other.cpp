/*
 * Shows or hides a scene's fixed pieces and rest-area seats to match the registry. OnStart
 * subscribes to both events and then applies the current state at once, since events report only
 * later changes. After that an area event rechecks the pieces, while a seat event turns on one
 * more seat.
 */
#include "economy/placed/build_other.h"

#include "config/fixed_constants.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/placed/build_item.h"
#include "engine/world/fields.h"
#include "framework/assets/pool_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/panels/ui_common_util.h"
#include "scene/helpers/scene_effects.h"

namespace economy {

void BuildOther::Bind(Fields& fields) {
    BIND(erLock, jsp, restArea, btArea, ltHcong, chairBuildId);
    BIND_OPTIONAL(permanentSeatTf);
}

void BuildOther::OnStart() {
    Events().RegisterEvent(EventKey::BuildAreaDataUpdate, this, &BuildOther::SwitchPieces);
    Events().RegisterEvent(EventKey::RestAreaSeatNumUpdate, this, &BuildOther::AddRestSeat);
    SwitchPieces();

    restChairTf = restArea->Child(0);
    const std::vector<int>& seats = BuildMgr::State().restSeat;
    // Child i shows if its index is in the list: with restSeat {0, 2} and four children, 0 and 2
    // show while 1 and 3 are hidden.
    for (int i = 0; i < restChairTf->ChildCount(); ++i)
        restChairTf->Child(i)->SetActive(std::ranges::count(seats, i) > 0);
}

void BuildOther::SwitchPieces() {
    const bool hasTables = BuildMgr::IsUnlockAreadByBulidID(chairBuildId);
    erLock->SetActive(hasTables);
    jsp->SetActive(!hasTables);
    btArea->SetActive(BuildAreaMgr::Instance().GetIsUnLockAreaById(config::APPConst::btAreaId));
    ltHcong->SetActive(!BuildAreaMgr::Instance().GetIsUnLockAreaById(config::APPConst::ltAreaId));
}

void BuildOther::AddRestSeat(int index) {
    const Handle<Node> seat = restChairTf->Child(index);
    seat->SetActive(true);
    const Vec3 middle = seat->GetInChildren<MeshRenderer>()->WorldBounds().Center();
    const Lease<Node> effect = scene::LocalCommonUtil::PlayInFront("lizi", middle);
    // The callback holds its own copy of the lease, so the effect can still go back to the pool
    // after this method has returned.
    Run(UICommonUtil::DelayedHandle([effect] { PoolMgr::Instance().DespawnOne(effect.Get()); }, 1, true));
}

}  // namespace economy
