// The couples page of the catalogue, its cells, and the detail of one couple with its activation.
#pragma once

#include "activities/couples/love_data_mgr.h"
#include "engine/assets/asset.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Text;
class Image;
class Particles;
class VirtualList;
class ScrollArea;
struct Sprite;
}  // namespace engine

namespace activities {

// One cell of the couples page. It can be bound repeatedly, by the list and by the detail panel
// after an activation.
class LoveItem : public Component {
public:
    void Bind(Fields& fields) override;
    void BindData(const LoveEntry& entry);
    void OpenDetailPanel();

    Handle<Image> icon, btnImg;
    Handle<Text> desc, newText;
    Handle<Button> DetailBtn;
    Handle<Node> lockObj, newObj, greyObj, maskObj;
    /// Not active, active.
    std::vector<AssetRef<Sprite>> sprites;
    // The entry last bound, shared with the page's list rather than copied, so clearing its "new"
    // flag here changes it there too.
    LoveEntry model;

protected:
    void OnWake() override;
};

class LovePanelNode : public Component {
public:
    void Bind(Fields& fields) override;
    void UpdateItem(int index, Handle<Node> row);
    /// Fills the page. It runs each time the page is shown.
    void Refresh();

    Handle<VirtualList> infinity;
    Handle<Text> loveDesc;
    // The entries in display order as of the last Refresh; row indexes from the list refer to it.
    std::vector<LoveEntry> loves;

protected:
    void OnWake() override;
    void OnEnable() override { Refresh(); }
};

// The model is required, as OnShow closes the panel without it. The item may be empty, and then no
// cell is redrawn after activation.
struct LoveDetailPanelData : UIDataBase {
    LoveEntry model;
    Handle<LoveItem> item;
};

class LoveDetailPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void InitInterface(const LoveEntry& entry);
    void TypeDetail(const config::LoveMap_Property& row);
    /// Personality and name of each partner.
    static std::array<std::array<int, 2>, 4> GetTwoCustomerName(std::array<int, 2> c1, std::array<int, 2> c2);
    void ActiveAttribute();

    Handle<Image> Icon_img;
    Handle<Text> loveType_text, unlockCondition_text, active_text, inActive_text, btn_text, count_text;
    // Needs at least two elements, because InitInterface reads 0 and 1 with at(), which throws
    // when one is absent.
    std::vector<Handle<Text>> ConditionContent_text;
    Handle<ScrollArea> scroll;
    Handle<Button> active_btn;
    Handle<Particles> heartFx;
    Handle<Node> greyObj, activeObj, inActiveObj, lock_obj, lockObj, textObj, activeBtnObj;
    // Outline colours of the button text when the price can and cannot be paid.
    Color enable = Color::Hex(0x2f7d32), disable = Color::Hex(0x7a7a7a);

private:
    std::shared_ptr<LoveDetailPanelData> data;
    // Price of the inactive entry on show, set by InitInterface and spent by ActiveAttribute.
    int diamond = 0;
    // Row of the entry on show; while it is null, ActiveAttribute does nothing.
    config::RowPtr<config::LoveMap_Property> love;
};

}  // namespace activities
