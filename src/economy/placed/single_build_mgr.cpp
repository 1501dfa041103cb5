/*
 * Shows the gacha node once the current chapter has the build it depends on, and gives its bubble
 * the time left. CreateGachaBubble works everything out afresh, so it serves both the quiet call
 * at start and the later event.
 */
#include "economy/placed/single_build_mgr.h"

#include "config/fixed_constants.h"
#include "economy/builds/build_mgr.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/game_mgr.h"
#include "scene/bubbles/ui_bb_node.h"

namespace economy {
namespace {

constexpr float kArrivalSeconds = 1.2f;

}  // namespace

void SingleBuildMgr::Bind(Fields& fields) {
    BIND(gacha);
}

void SingleBuildMgr::OnEnable() {
    Events().RegisterEvent(EventKey::GachaBubble, this, &SingleBuildMgr::CreateGachaBubble);
}

void SingleBuildMgr::OnDisable() {
    Events().RemoveListening(this);
}

void SingleBuildMgr::OnStart() {
    // The quiet call below never touches the effect, so it has to be hidden here.
    ArrivalEffect()->SetActive(false);
    CreateGachaBubble(false);
}

void SingleBuildMgr::CreateGachaBubble(bool playEffect) {
    gacha->SetActive(BuildMgr::GetCurChapterBuild(config::APPConst::hxtId, 1));
    if (!gacha->IsActive()) return;
    if (playEffect) {
        ArrivalEffect()->SetActive(true);
        After(kArrivalSeconds, [this] { ArrivalEffect()->SetActive(false); });
    }

    const std::int64_t now = GameMgr::CurrentDateTime();
    std::int64_t& due = PlayerDataMgr::Record().nextGetAwardTime;
    // Zero means no time was set yet. As due refers into the save record, this stores now there
    // and the countdown starts at 0.
    if (due == 0) due = now;
    // Subtract before converting: a float can't hold a large time exactly, but a short difference
    // survives.
    scene::UIBBNode::Instance().ShowBB(scene::BBType::GachaAward, GetGachaTransform(), 0,
                                       static_cast<float>(due - now));
}

}  // namespace economy
