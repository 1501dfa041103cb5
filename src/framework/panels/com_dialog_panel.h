// A plain dialog: a title, a text, perhaps a picture, and one or two buttons. The buttons don't close it by themselves.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace framework {

struct ComDialogPanelData : UIDataBase {
    /// 0 shows the left and right buttons; anything else leaves the buttons as they are.
    int type = 0;
    std::string imagePath, content, title;
    /// The middle button runs `rightFun` too.
    Action leftFun, rightFun;
};

class ComDialogPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;

    Handle<Image> Icon_img;
    Handle<Button> left_btn, right_btn, middle_btn;
    Handle<Text> left_text, righ_text, middle_text, content_text, Title_Text;

private:
    void RunChoice(Action ComDialogPanelData::*choice);

    std::shared_ptr<ComDialogPanelData> mPanelData;
};

}  // namespace framework
