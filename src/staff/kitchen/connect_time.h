// The ring over a cook that fills during a hand-over.
#pragma once

#include "scene/bubbles/fly_bb_base.h"

namespace engine {
class Image;
}

namespace staff {

class ConnectTime : public scene::TimedBB {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;
    void FlyBBUpdate() override;

private:
    Handle<Image> cycleFill;
};

}  // namespace staff
