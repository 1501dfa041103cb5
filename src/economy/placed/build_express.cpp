/*
 * Shows each listed object only while its build is at the level of its entry. The start sets them
 * all at once; later each build event switches the objects of that build after a delay. When 12002
 * goes from level 2 to 3, one object goes off and the next comes on.
 */
#include "economy/placed/build_express.h"

#include <span>

#include "economy/builds/build_mgr.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/save/player_data_mgr.h"

namespace economy {
namespace {

struct Expression {
    int buildId, level;
};

constexpr Expression kTown[] = {{12005, 1}, {12008, 1}, {12013, 1}, {12001, 1}, {12002, 1}};
constexpr Expression kHarbour[] = {{12001, 4}, {12002, 1}, {12002, 2}, {12002, 3}, {12002, 4}, {12008, 1}};

/// Just after the build sequence has shown the new model.
constexpr float kSwitchDelay = 2.15f;

std::span<const Expression> Expressions() {
    if (PlayerDataMgr::Record().curChapterID == 1) return kTown;
    return kHarbour;
}

}  // namespace

void BuildExpress::Bind(Fields& fields) {
    BIND(buildAnis);
    BIND_OPTIONAL(aniGrid);
}

void BuildExpress::OnStart() {
    for (int i = 0; const Expression& entry : Expressions()) {
        buildAnis.at(i++)->SetActive(BuildMgr::GetUserBuildDataById(entry.buildId)->level == entry.level);
    }
    Events().RegisterEvent(EventKey::SelectBuildEvent, this, &BuildExpress::SelectBuildEvent);
}

void BuildExpress::OnDisable() {
    Events().RemoveListening(this);
}

void BuildExpress::SelectBuildEvent(std::shared_ptr<BuildDataModel> record) {
    for (int i = 0; const Expression& entry : Expressions()) {
        // Taken before the skip, so that objects and entries stay paired.
        const Handle<Node> object = buildAnis.at(i++);
        if (entry.buildId != record->id) continue;
        // `shown` is worked out now, so a level that changes during the delay doesn't affect this
        // switch.
        After(kSwitchDelay, [object, shown = record->level == entry.level] { object->SetActive(shown); });
    }
}

}  // namespace economy
