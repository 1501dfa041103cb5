// Hides its node a while after each OnShow, and in its first frame if there is none.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace framework {

class AutoHide : public Component {
public:
    float hideTime = 1;

    void OnShow();
    void Bind(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    float curTime = 0;
};

}  // namespace framework
