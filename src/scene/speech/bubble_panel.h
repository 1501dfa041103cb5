// Shows what customers say over their heads.
#pragma once

#include "framework/panels/ui_base.h"

namespace scene {

class Bubble;

/// For the event SendBubbleData, by value.
struct BubbleData {
    static constexpr int kText = 0, kPicture = 1;

    /// 1 good, 0 bad.
    int type = 0;
    std::string txt;
    /// The speaker.
    Handle<Node> cs;
    int contentType = kText;
    /// The picture: 0 pleased, 1 displeased.
    int evaIndex = 0;
};

class BubblePanel : public UIBase {
public:
    void OnInit() override;

    void ShowBubble(const BubbleData& remark);
    /// Off, only pictures show.
    void SwitchBubble(bool show);
    void RecycleBubbles();

    bool isShow = true;

private:
    Handle<Bubble> GetBubble();
    void FollowAll();

    std::vector<Handle<Bubble>> bubbles;
    Handle<Node> bubblesObj;
};

}  // namespace scene
