// Moves the vending machine's takings into the bubble over it, a minute after a sale.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace scene {

class ClickGainGold;

class ColaMachine : public Component {
public:
    /// The loaded restaurant's; empty between scenes.
    static inline Handle<ColaMachine> instance;

    /// Nothing until the machine is built.
    void CreateBubble();
    /// Collects what the bubble shows. False if nothing waits there.
    bool GainGold();

    /// There are takings that haven't reached the bubble.
    bool isBuyItem = false;
    Handle<ClickGainGold> gold;

protected:
    void OnWake() override;
    void OnStart() override { CreateBubble(); }
    void OnUpdate() override;

private:
    void MoveTakingsToBubble();

    float timer = 0;
};

}  // namespace scene
