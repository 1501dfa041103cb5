// Pops up when a customer's mood changes: `num` is the mood now, and `param1` the change.
#pragma once

#include "engine/ui/image.h"
#include "scene/bubbles/fly_bb_base.h"

namespace engine {
class Text;
}

namespace customers {

class CusMoodBarItem : public scene::TimedBB {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;

    /// Runs once, when the bar has gone by itself.
    void SetPlayAniEndHandle(Action action) { playAniEnd = std::move(action); }
    void RemovePlayAniEndHandle() { playAniEnd = nullptr; }

    Handle<Node> nodeTf, addMVObj, reduMVObj;
    Handle<Text> valueTxt;
    Handle<Image> progressImg;

protected:
    void OnTimeUp() override;
    void OnDisable() override { RemovePlayAniEndHandle(); }

private:
    Action playAniEnd;
};

}  // namespace customers
