// The review box: pleased customers drop a mark in it on their way out, and a full one pays diamonds.
// No restaurant has one, since nothing gives furniture a review effect.
#pragma once

#include "config/tables/activities.h"
#include "engine/world/node.h"

namespace engine {
class BoxCollider;
class WorldSkeleton;
}  // namespace engine

namespace framework {
struct CollectBoxData;
}

namespace scene {

class Clock;

class CollectBoxBehaviour : public Component {
public:
    static constexpr int kFull = 1000;

    void Bind(Fields& fields) override;

    float Progress() const;
    /// The diamonds of the next reward, which it moves on to.
    int MaxNum();
    /// Ignored while it is full.
    void SetProgress(float value);
    /// Flies from there into the box, and adds to the progress as it lands.
    void ThrowMark(Vec3 from);
    /// Pays the next reward and empties the box. Nothing happens if the table has no such reward.
    void GainDiamond();
    void ClickCollect();
    /// Beyond the table's end, the last row.
    static config::RowPtr<config::CollectBox_Property> GetProperty(int id);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static CollectBoxData& Data();
    void Init();
    void PlaceDisplay();
    void RayCast();
    void ThrowDiamonds() const;
    Handle<Node> GetGoodComment();
    void StartPlay(std::string name, float delay);
    Routine PlayEvery(std::string name, float delay);

    /// The display's height above the box.
    float offsetY = 1;
    Handle<Clock> c;
    /// Enabled only while it is full.
    Handle<BoxCollider> box;
    Handle<WorldSkeleton> sa;
    TaskHandle animRoutine;
    /// The marks made so far.
    std::vector<Handle<Node>> lists;
};

/// On a trigger in front of the box.
class CollectGoodComment : public Component {
protected:
    void OnStart() override;
};

}  // namespace scene
