// A developer's note over some of the customers. Partners share its number.
#pragma once

#include "scene/bubbles/fly_bb_base.h"

namespace engine {
class Text;
}

namespace customers {

class CusDebugItem : public scene::FlyBBBase {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;

    Handle<Node> nodeObj;
    Handle<Text> purchasesTxt, speedTxt, codeTxt;
};

}  // namespace customers
