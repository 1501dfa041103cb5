// The sign over an empty plot or a locked area: a button if the player can pay, and otherwise what is missing.
#pragma once

#include "engine/core/big_integer.h"
#include "scene/bubbles/fly_bb_base.h"

namespace engine {
class Text;
}

namespace economy {
class StarRule;
}

namespace scene {

struct UnlockBuildBB {
    /// 1 a stall, 2 an area.
    int type = 0;
    int id = 0;
};

class CanBuildItem : public FlyBBBase {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override { UpdateBB({static_cast<int>(data.num), data.id}); }
    /// Also knows "UpgradeBuild".
    bool RunAction(std::string_view name) override;

    void UpdateBB(UnlockBuildBB wanted);
    void RefreshBB();
    void UpgradeBuild();

    Handle<Button> canBuildBtn;
    Handle<Node> CanntBuild;
    /// The rows for stars, power and coins.
    std::vector<Handle<Node>> needCondition;
    Handle<Text> starText, powerText, coinText;
    Handle<economy::StarRule> star;

protected:
    bool StaysClearOfButtons() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsArea() const;
    void ShowNeeds(bool stars, bool power, bool coins);

    UnlockBuildBB unlock;
    /// The stars that an area needs, or the power that a stall does; and the coins.
    float num = 0;
    BigInteger num2;
};

}  // namespace scene
