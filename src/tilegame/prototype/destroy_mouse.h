// A solid of the three-dimensional trial. A click picks it, and a picked pair goes.
#pragma once

#include "engine/assets/asset.h"
#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace tilegame {

class duiduipeng;

class DestroyMouse : public Component {
public:
    void Bind(Fields& fields) override;

    AssetRef<Mesh> white, red;

protected:
    void OnStart() override;

private:
    void OnMouseDown();
    void EndTry(bool isPair);

    Handle<duiduipeng> ex;
    Handle<MeshRenderer> mr;
    bool matched = false;
};

}  // namespace tilegame
