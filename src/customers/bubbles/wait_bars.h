// The bars of a plain wait. Each fills in `num` seconds and then lets its customer go on.
#pragma once

#include "engine/ui/image.h"
#include "scene/bubbles/fly_bb_base.h"

namespace customers {

/// At an empty counter or machine: neither hurried by the speed-up nor held by the tutorial.
class CusComWaitBar : public scene::TimedBB {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;
    void FlyBBUpdate() override;
    void SetWaitBarColorByIndex(int index);

    Handle<Image> waitProImg;
    /// Normal, and sped up.
    std::vector<AssetRef<Sprite>> sprites;

protected:
    void OnTimeUp() override;

    /// 0 normal, 1 sped up: the look among `sprites`.
    int imgType = 0;
};

/// Being served.
class CusTMWaitItem : public CusComWaitBar {
public:
    void UpateContent() override;
    void FlyBBUpdate() override;
    /// Starts again, over the shortened time.
    void SpeedUpBufferEvent();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// On a bar stool. It may give way to a face, once.
class CusBarWaitItem : public CusTMWaitItem {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;
    void FlyBBUpdate() override;

    Handle<Node> proObj, emoGrid;
    std::vector<Handle<Node>> emoObjs;

private:
    void ShowEmo(bool isShown);

    /// On the bar's timer.
    std::optional<float> emoTargetTime, emoShowTime;
};

}  // namespace customers
