// What ChairPanel and CookPanel share: a grid of one area's pieces, and arrows to the open areas on either side.
// Nothing in the restaurant opens them; they lead only to each other.
#pragma once

#include "economy/builds/build_mgr.h"
#include "framework/panels/ui_base.h"
#include "screens/facilities/shell/item_grid.h"

namespace screens {

template <class Panel>
struct AreaBrowserData : UIDataBase {
    AreaBrowserData(int areaIndex, int id, int index) : id(id), index(index), areaIndex(areaIndex) {}

    /// The building to choose, and which of its entries, from 0; -1 is the first too.
    int id, index;
    int areaIndex;
};

using ChairPanelData = AreaBrowserData<class ChairPanel>;
using CookPanelData = AreaBrowserData<class CookPanel>;

class AreaBrowserPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnHide() override;

protected:
    virtual ItemState StateOf(int index) const = 0;
    virtual void ShowItem() = 0;

    /// Closes the panel if there has never been a payload.
    template <class Data>
    void Open(const PanelPayload& payload, std::shared_ptr<Data>& stored) {
        payload.StoreIn(stored);
        DoAnimContent->SetActive(stored != nullptr);
        stored ? ShowArea(stored->areaIndex, stored->id, stored->index) : Close();
    }
    const BuildDataModel& Chosen() const { return *builds.at(grid->Index()); }
    /// What missions call the chosen item stands over its name.
    void ShowText(const config::Ints& name, const config::Ints& desc);
    /// The area's pieces, a building of several positions once for each.
    void InitBuildsList();
    /// Pulses the piece in the scene, or stops every pulse if it isn't built.
    void Highlight() const;

    int areaIndex = 0;
    economy::Builds builds;
    Handle<ItemGrid> grid;
    /// Hidden for a piece that the tables say nothing about.
    Handle<Node> details;
    Handle<Image> Icon_img;
    Handle<Text> curLevel_text;

private:
    void ShowArea(int area, int id, int entry);
    void SwitchTitle();
    /// The arrows, to the open areas on either side.
    void LeftAndRightBtn();
    void LeftBtn() { GoTo(btns[0]); }
    void RightBtn() { GoTo(btns[1]); }
    /// The chosen piece: the camera goes to it, and the panel describes it.
    void ClickSwitchChangeImage();
    /// Its first entry, or the one `entry` places after it; -1 if the area has none.
    int GetIndexById(int id, int entry) const;
    void GoTo(int area);

    Handle<Text> title_text, name_text, desc_text, kind_text;
    Handle<Button> left_btn, right_btn;
    /// The open areas on either side, or -1.
    std::array<int, 2> btns{-1, -1};
    std::optional<Vec3> targetPos;
};

}  // namespace screens
