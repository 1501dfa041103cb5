// Amounts that show for a moment over whatever earned them.
#pragma once

#include "scene/bubbles/fly_bb_base.h"

namespace engine {
class OpacityGroup;
class Text;
}  // namespace engine

namespace scene {

/// `num` is the amount, which gets the income multiplier if `param2` is 1. `param1`: 0 plain, 1 large, 2 doubled.
class BuildFlyTxtItem : public FlyBBBase {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;

    /// The plain style, and that of a doubled sale.
    Handle<Text> txt, txt2;
    Handle<Node> flyTf;
};

/// A button that turns into an income text. It pays nothing itself.
class BuildCollectItem : public FlyBBBase {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;

    Handle<Button> collectBtn;
    Handle<Text> text;

protected:
    void OnWake() override { collectBtn->onClick.Add(this, &BuildCollectItem::Collect); }

private:
    void Collect();
};

/// A number that drifts up, for trying the layer out.
class BuildTestItem : public FlyBBBase {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;

    Handle<Text> txt;
    Handle<Node> flyTf;
};

}  // namespace scene
