// The player's profile: the name, and a grid of the pictures that have been earned.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Image;
class Text;
class VirtualList;
}  // namespace engine

namespace framework {
struct PlayerIconData;
struct PlayerInfo;
class Switch;
}  // namespace framework

namespace screens {

struct PlayerInfoPanelData : UIDataBase {
    std::shared_ptr<PlayerInfo> info;
};

class PlayerInfoPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

    /// Tries a picture on.
    void Choose(int id);

private:
    void UpdateInfo(int index, Handle<Node> cell);
    void ShowName();
    void Ensure();

    Handle<Image> usingIcon_img;
    Handle<Text> playerName_text, ensure_text;
    Handle<Button> rename_btn, ensure;
    Handle<VirtualList> infinity;
    std::shared_ptr<PlayerInfo> info;
    /// The picture chosen on screen.
    int usingId = 0;
};

class PlayerIconItem : public Component {
public:
    void Bind(Fields& fields) override;

    void BindData(std::shared_ptr<PlayerIconData> owned, int curId);

protected:
    void OnWake() override;

private:
    void ClickIcon(bool isOn);

    Handle<Image> icon;
    Handle<Switch> selected;
    Handle<Node> newTip;
    std::shared_ptr<PlayerIconData> playerIcon;
};

}  // namespace screens
