/*
 * Lists a stall's places from the capacity table, marks the bought ones, and draws each as a
 * figure that can play a short animation.
 */
#include "screens/facilities/stalls/queue_point.h"

#include "config/tables/stalls.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"

namespace screens {

std::vector<QueueModel> GetQueueType(int id, int unlocked) {
    std::vector<QueueModel> places;
    for (const auto& row : config::StallCapacity_DataBase::All()) {
        // The size is read before the push, so with `unlocked` 2 only indices 0 and 1 are
        // unlocked.
        if (row.id == id) places.push_back({.type = row.type, .isUnlock = std::ssize(places) < unlocked});
    }
    return places;
}

void QueuePoint::Bind(Fields& fields) {
    BIND(headIocn, icon, defaultSprite, sprite);
}

void QueuePoint::BindData(const QueueModel& queue) {
    // Types count from 1, the sprites from 0.
    icon->SetSprite(queue.isUnlock ? sprite.at(queue.type - 1) : defaultSprite);
}

void QueuePoint::PlayAnim() {
    headIocn->node->SetActive(true);
    headIocn->Play("HeadIcon");
}

void QueuePoint::OnDisable() {
    if (headIocn) headIocn->node->SetActive(false);
}

}  // namespace screens
