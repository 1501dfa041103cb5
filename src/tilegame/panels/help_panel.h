// Shows how the tile game and its three tools work, as looping demonstrations with their sounds.
#pragma once

#include "tilegame/panels/cube_side_panel.h"

namespace engine {
class PanelSkeleton;
}

namespace tilegame {

struct HelpPanelData : UIDataBase {};

class HelpPanel : public CubeSidePanel {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

    Handle<Node> skeletonAnim_obj;
    Handle<Button> HelpCloseBtn_btn;
    /// A tab's first child is its highlighted look and its second the dark one.
    Handle<Button> play_btn, help_btn, magic_btn, reset_btn;

private:
    /// Makes the sounds of one loop of a demonstration.
    using Soundtrack = std::function<Routine()>;

    void AddTab(Handle<Button> tab, std::string animName, Soundtrack sounds);
    void PlayAnim(Handle<Button> btn, std::string_view animName);
    void ColorHighLight(Handle<Button> btn);
    void lastBtnDark();
    void PlayMusicEff();
    Routine PlayMusic();
    Routine OtherMusic(int tool, float interval);

    Handle<PanelSkeleton> sg;
    Handle<Button> lastHighLightBtn;
    Soundtrack soundtrack;
    TaskHandle sounding;
};

}  // namespace tilegame
