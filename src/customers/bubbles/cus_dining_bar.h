// The patience of somebody alone at a table. It fills over and over, costing mood each time, until the meal starts or
// the mood is gone.
#pragma once

#include "engine/ui/image.h"
#include "scene/bubbles/fly_bb_base.h"

namespace customers {

namespace CustomerLogic {
/// A face for that dining line, or -1.
int GetExpIndexLineIndex(int lineIndex);
}  // namespace CustomerLogic

/// `num` is the seconds of a round, `param1` a Start and `param2` the dining line.
class CusDiningBar : public scene::FlyBBBase {
public:
    enum Start : int { kHeld = 0, kRunning = 1, kPartWay = 2 };

    void Bind(Fields& fields) override;
    void UpateContent() override;
    void FlyBBUpdate() override;

    /// Hides it too.
    void PauseBar();
    /// From the beginning, and from where it stood.
    void StartBar();
    void GoOnBar();

    Handle<Image> waitProImg;
    Handle<Node> nodeObj;
    std::vector<Handle<Node>> expres;
    float timer = 0, waitTime = 0;

private:
    void UpdateExpression();
    /// -1 shows the progress instead.
    void ShowExpression(int index);
    void EndRound();

    bool isPlayAni = false, isPause = false;
    /// Between rounds, while the loss is shown.
    bool isShowMv = false;
    int expressIndex = -1;
    /// On the bar's timer: when the face comes, and when it goes (-1 until it has come).
    float showExpressTime = 0, expressionDurTime = -1;
};

}  // namespace customers
