/*
 * Plays one burst at a time for coins or diamonds, and tells whether anything on the overlay is
 * still moving.
 */
#include "scene/rewards/offline_anim.h"

#include "economy/ids.h"
#include "engine/animation/particles.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"

namespace scene {

void OfflineAnim::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(FXs);
}

void OfflineAnim::PlayFX(int id) {
    using economy::CurrencyType;
    StopPlayAllFXs();
    if (id != CurrencyType::Coin && id != CurrencyType::Diamond) return;
    FXs.at(id == CurrencyType::Coin ? 0 : 1)->Play();
    PlaySound("d_money_collect");
}

void OfflineAnim::StopPlayAllFXs() {
    for (const Handle<Particles>& effect : FXs) effect->Stop();
}

bool OfflineAnim::IsPlaying() const {
    // A hidden overlay counts as idle, whatever its children are doing.
    if (!node->IsActive()) return false;
    // The flying icons are its children beside the bursts, and shown only while they fly.
    return std::ranges::any_of(node->ChildList(), [](const Node* child) {
        // A burst is judged by its particles, since an active node alone doesn't mean that it
        // plays.
        const Handle<Particles> burst = child->Get<Particles>();
        return burst ? burst->IsPlaying() : child->IsActive();
    });
}

}  // namespace scene
