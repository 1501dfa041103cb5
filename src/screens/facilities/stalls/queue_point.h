// One of the little figures that stand for a stall's places.
#pragma once

#include "engine/assets/asset.h"
#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Animator;
class Image;
struct Sprite;
}  // namespace engine

namespace screens {

struct QueueModel {
    /// 1 at the counter, 2 in the queue, 3 a bar seat.
    int type = 1;
    bool isUnlock = false;
};

/// All the places that a stall can have, in the order they are bought.
std::vector<QueueModel> GetQueueType(int id, int unlocked);

class QueuePoint : public Component {
public:
    void Bind(Fields& fields) override;
    void BindData(const QueueModel& queue);
    /// It has just been bought.
    void PlayAnim();

protected:
    void OnDisable() override;

private:
    Handle<Animator> headIocn;
    Handle<Image> icon;
    AssetRef<Sprite> defaultSprite;
    /// By type.
    std::vector<AssetRef<Sprite>> sprite;
};

}  // namespace screens
