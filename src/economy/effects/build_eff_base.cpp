/*
 * Plays a pooled effect each time its node is enabled, with a tween of playEffTime serving as the
 * timer that sends the node back to the pool.
 */
#include "economy/effects/build_eff_base.h"

#include "engine/world/fields.h"
#include "engine/world/tween.h"
#include "framework/assets/pool_mgr.h"

namespace economy {

void BuildEffBase::Bind(Fields& fields) {
    BIND(effObj, playEffTime);
}

void BuildEffBase::OnEnable() {
    // Switching off first restarts a part that was left active by the last use.
    effObj->SetActive(false);
    effObj->SetActive(true);
    tween::MoveLocal(effObj, tween::Y, 0, playEffTime).OnComplete([this] { AniPlayCom(); });
}

void BuildEffBase::AniPlayCom() {
    PoolMgr::Instance().DespawnOne(node);
}

}  // namespace economy
