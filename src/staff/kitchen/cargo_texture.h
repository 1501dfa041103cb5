// The picture of the goods that a cook is handing over.
#pragma once

#include "engine/assets/asset.h"
#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
struct Sprite;
class SpriteRenderer;
}  // namespace engine

namespace staff {

class CargoTexture : public Component {
public:
    void Bind(Fields& fields) override;

    /// By the stall's scene slot, from 0. A slot without a picture shows none.
    void ShowTexture(int index, Vec3 position, float seconds);

    Handle<SpriteRenderer> render;

protected:
    void OnUpdate() override;

private:
    Vec3 offset{0};
    /// By chapter, then slot.
    std::vector<std::vector<AssetRef<Sprite>>> spriteList;
    float timer = 0, interval = 0;
};

}  // namespace staff
