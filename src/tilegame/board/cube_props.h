// A tool's button: uses one, or offers to buy some if the player has none.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Button;
class PanelSkeleton;
class Text;
}  // namespace engine

namespace tilegame {

class CubeProps : public Component {
public:
    void Bind(Fields& fields) override;
    void BindData(int itemId);

    Handle<Button> mBtn, addBtn;
    Handle<Text> item_Num;
    Handle<Node> txtBg;

protected:
    void OnWake() override;

private:
    void MBtnClick();
    void ClickItemAudio() const;

    Handle<PanelSkeleton> sg;
    int id = 0, num = 0;
};

/// Empty for an item that isn't a tool.
std::string_view ToolSound(int itemId);

}  // namespace tilegame
