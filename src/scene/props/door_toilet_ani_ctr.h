// Swings the cubicles' doors. It sits on the cubicles' building.
#pragma once

#include <array>

#include "engine/world/node.h"
#include "namespaces.h"

namespace scene {

class DoorToiletAniCtr : public Component {
public:
    enum DorState : int { Close, Open };

    void PlayDoorAni(const std::array<int, 2>& stateAndDoor);

protected:
    void OnWake() override;
};

}  // namespace scene
