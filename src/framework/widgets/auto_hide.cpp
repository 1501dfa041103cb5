/*
 * Counts curTime down each frame and hides the node at zero; an OnShow before then refills the
 * count without adding to it.
 */
#include "framework/widgets/auto_hide.h"

#include "engine/core/clock.h"
#include "engine/world/fields.h"

namespace framework {

void AutoHide::Bind(Fields& fields) {
    BIND(hideTime);
}

void AutoHide::OnShow() {
    if (curTime <= 0) node->SetActive(true);
    curTime = hideTime;
}

void AutoHide::OnUpdate() {
    curTime -= Time::Delta();
    if (curTime <= 0) node->SetActive(false);
}

}  // namespace framework
