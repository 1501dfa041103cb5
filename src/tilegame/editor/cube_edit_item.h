// One cell of a layer in the level editor. A tap puts a tile on it or takes it off.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Button;
}

namespace tilegame {

class CubeEditItem : public Component {
public:
    void Bind(Fields& fields) override;

    bool IsMarked() const { return iconObj->IsActive(); }
    void SetSelect(bool marked) { iconObj->SetActive(marked); }
    void ClearData() { SetSelect(false); }

    Handle<Button> selBtn;
    Handle<Node> iconObj;
    int index = 0;

protected:
    void OnWake() override;
};

}  // namespace tilegame
