// What floats over a couple's table: their meal's progress, how the date went, and the roses it won.
#pragma once

#include "scene/bubbles/fly_bb_base.h"

namespace engine {
class OpacityGroup;
class PanelSkeleton;
class Text;
}  // namespace engine

namespace scene {

/// Fills in `num` seconds.
class CpWaitBar : public TimedBB {
public:
    using FlyBBBase::BindData;

    void Bind(Fields& fields) override;
    void UpateContent() override;
    void FlyBBUpdate() override;

    /// After it is shown. Those who were at the table when the scene loaded start part of the way through.
    void BindData(bool isModel, Action onEnd);
    /// It keeps its progress meanwhile.
    void PauseBar() { SetRunning(false); }
    void StartBar() { SetRunning(true); }

    Handle<Image> waitProImg;
    /// Running, and paused.
    std::vector<AssetRef<Sprite>> sprites;
    /// Whether it stays in view while paused.
    bool isZTLKHideBar = true;

protected:
    void OnTimeUp() override;

private:
    void SetRunning(bool running);

    Action whenFull;
};

/// How a date ended, for `num` seconds. `param1` is the dining line, and each has its own look.
class CPAXItem : public TimedBB {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;

    /// Upstairs, the terrace, and everywhere else.
    std::vector<Handle<Node>> aniObjs;
    Handle<PanelSkeleton> secondFloorSg, terraceSg;

protected:
    explicit CPAXItem(std::string_view clip) : secondFloorAniName(clip), terraceSgAniName(clip) {}

    std::string secondFloorAniName, terraceSgAniName;
};

class CpAXSuc : public CPAXItem {
public:
    CpAXSuc() : CPAXItem("complete") {}
};

class CpAXFile : public CPAXItem {
public:
    CpAXFile() : CPAXItem("lose") {}
};

/// A rose opens, and then `num` shows beside it.
class CpGetRose : public TimedBB {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;

    Handle<PanelSkeleton> sg;
    Handle<Text> txt;
    Handle<OpacityGroup> canvasGroup;
    Handle<Node> flyTf;

protected:
    void OnTimeUp() override;
};

}  // namespace scene
