// The shop: a row of tabs, each with its page. The row shows only when there is more than one.
#pragma once

#include "framework/panels/ui_base.h"

namespace services {

struct GameMallPanelData : UIDataBase {
    int pageIndex = 0;
};

class SwitchPanelBase : public Component {
public:
    void Open() { node->SetActive(true); }
    void Close() { node->SetActive(false); }
};

struct SwitchPanelObj {
    void Bind(Fields& fields);
    void SetBtnSelectStatue(bool isSelect);

    Handle<Button> Btn;
    Handle<SwitchPanelBase> Panel;
    /// As last drawn.
    std::optional<bool> select;
};

class GameMallPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    /// Without a payload, the tab that was open stays.
    void OnShow(const PanelPayload& payload) override;

    std::vector<SwitchPanelObj> switchPanelList;
    Handle<Node> tabRow;

private:
    void InitText();
    void Press(std::size_t tab);
};

}  // namespace services
