// The head chef paces up and down and never cooks, but does help with hand-overs.
#pragma once

#include "staff/kitchen/cook.h"

namespace staff {

class SeniorChef : public Cook {
protected:
    void NextPhase() override {
        if (cook != CookStatus::Idle) return SetStatus(CookStatus::Idle);
        const int farEnd = LastOf(curPath) - 1;
        moveDir ? QueueLine(curPath, farEnd, 0) : QueueLine(curPath, 0, farEnd);
        moveDir = !moveDir;
        SetStatus(CookStatus::Move);
    }

private:
    /// The next walk leads back to the start of the line.
    bool moveDir = false;
};

}  // namespace staff
