// The sign over a stall or a tray line that has run out. Its owner takes it away.
#pragma once

#include "scene/bubbles/fly_bb_base.h"

namespace scene {

class StallNoHaveFoodItem : public FlyBBBase {
public:
    /// Empty while that stall has no sign. Signs are pooled, so ask again instead of keeping one.
    static Handle<StallNoHaveFoodItem> Over(int stallId);

    void Bind(Fields& fields) override;
    void UpateContent() override;

    /// Shows that more is on its way.
    void SwitchSprite();
    void Click();

    Handle<Image> icon;
    Handle<Button> click;
    /// Empty, and being restocked.
    std::vector<AssetRef<Sprite>> sprites;
    int id = 0;
    bool isAccelerate = false;

protected:
    bool StaysClearOfButtons() const override { return true; }
    void OnWake() override { click->onClick.Add(this, &StallNoHaveFoodItem::Click); }
    void OnDisable() override;
};

}  // namespace scene
