// The current mission in full, with its reward and a button to claim it or to go where it is done.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace screens {

class AwardGrid;

struct MissionPanelData : UIDataBase {};

class MissionPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload&) override { UpdateData(); }

    Handle<Image> Schedule_img;
    Handle<Text> schedule_text, Desc_text;
    Handle<Button> GetAward_btn, NoFashion_btn;
    std::vector<Handle<AwardGrid>> awardGrids;
    /// The mark of a complete mission.
    Handle<Node> fashionTag;
    /// Logs what the progress was measured from.
    bool isOpenDebug = false;

private:
    void UpdateData();
    void GetAwardClick();
    void NoFashionClick();
};

}  // namespace screens
