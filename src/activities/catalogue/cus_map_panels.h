// The customer catalogue: its two pages, the sections and cells of customers and guests, and a customer's card.
#pragma once

#include "customers/catalogue/handbook_queries.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Text;
class Image;
class Toggle;
class Animator;
class ScrollArea;
}  // namespace engine

namespace activities {

using customers::CusMapData;

// Page index 0 is the default, the same value that `lastIndex` starts from in the panel.
struct CusMapPanelData : UIDataBase {
    int pageIndex = 0;
};

class CusMapPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;
    void UpdateRedPoint();
    void SwitchPage(int index);
    void ShowPage(bool isOn, int index);
    void TitleTextByChapter();
    static void CleanerNew();

    std::vector<Handle<Text>> titles;
    std::vector<Handle<Toggle>> toggles;
    std::vector<Handle<Node>> objs, redPoint;
    std::vector<Handle<Text>> outlines;
    // These two belong to the panel and not to the data passed to `OnShow`, so they keep their
    // values from one showing to the next for as long as the panel object lives.
    int lastIndex = 0;
    std::int64_t lastUpdateUnlockTime = 0;
};

// `cusMapData` is held by value, so it doesn't depend on the lifetime of the vector the record
// came from, and a later change to that vector doesn't reach the cell until it is bound again.
class CusMapItem : public Component {
public:
    void Bind(Fields& fields) override;
    void BindData(const CusMapData& cmd, int i);
    void OnDescBtnClick();

    Handle<Node> unlock_obj, lock_obj, purpleBox, newObj;
    Handle<Image> image_img;
    Handle<Text> name_text, newText;
    Handle<Button> desc_btn;
    Handle<Node> animator;
    // Until `BindData` has run these are only defaults: locked, type 1, id 0. They say nothing
    // about a real customer before that.
    bool isUnlock = false;
    int type = 1, id = 0, index = 0, unlockIndex = 0;
    CusMapData cusMapData;

protected:
    void OnWake() override;
};

class CusMapEle : public Component {
public:
    // Being static constants, these can be read by the static `SectionHeight`, so a section's
    // height can be worked out from a level and a count with no section object at hand.
    static constexpr float orgHight = 338, itemHight = 270, cnOrgHight = 71, cnItemHight = 266;
    /// What a section of that many is high: customer sections by whole rows of three, the guests' by extra rows.
    static float SectionHeight(int level, int count);

    void Bind(Fields& fields) override;
    /// Grade 1, 2 or 3; -1 for the special guests in `cusMapDatas`.
    void BindData(int level, const std::vector<CusMapData>& cusMapDatas);

    Handle<Text> cusNameTxt, unlockNumTxt;
    std::vector<Handle<CusMapItem>> items;
    Handle<Node> grid, rectTf;
};

/// The customers' page.
class CustomerPanelNode : public Component {
public:
    void Bind(Fields& fields) override;
    void RefreshItem();

    Handle<Text> titleDesc;
    std::vector<CusMapData> dataSpelList;
    std::vector<Handle<CusMapEle>> itemEles;
    Handle<CusMapEle> csEles;
    Handle<Node> content, cusMapEleObj, csMapEleObj;

protected:
    void OnWake() override;
    // Runs on each enabling and not just once, so the page catches up with changes made while it
    // was disabled. `RefreshItem` therefore has to bear being called again and again on the same
    // handles.
    void OnEnable() override { RefreshItem(); }
};

// `cmd` is the card's own record, so the catalogue can rebuild its lists while the card is open.
struct CusMapInfoPanelData : UIDataBase {
    CusMapData cmd;
    int index = 0;
    int unLockIndex = 0;
    bool isNewLockCus = false;
};

class CusMapInfoPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void UpdateData();
    // `iconPath` is only a view, so text that is needed after the call has to be copied.
    void SetData(std::string_view iconPath, const std::vector<std::array<int, 2>>& texts);
    void GetDescText(const std::vector<std::string>& lines);
    void GetDescTmp_Text(const std::vector<std::string>& lines);
    // Two fixed slots, each of which may be empty: a missing first line leaves the second in its
    // place, and "no line" stays distinct from an empty string. The overload with an index yields
    // one line. All four are static and can't depend on which customer the card shows.
    static std::array<std::optional<std::string>, 2> ShowBuffText(const customers::CustomerModel& model);
    static std::optional<std::string> ShowBuffText(int index, const std::string& word);
    static std::optional<std::string> ShowDebuffText(const customers::CustomerModel& model);
    static std::optional<std::string> ShowDebuffText(int index);
    /// Steps through every kind's variants and then the guests.
    void RefreshPage(bool forward);
    // Both buttons go through `RefreshPage` and differ only in direction, so the stepping rules
    // stay in one place.
    void LeftBtnClick() { RefreshPage(false); }
    void RightBtnClick() { RefreshPage(true); }
    void ChapterChange();

    Handle<Button> ClientClose_btn, left_btn, right_btn;
    Handle<Text> character_text, unlockCondition_text;
    Handle<Node> lock_obj, unlock_obj;
    Handle<Image> RoleIcon_img;
    std::vector<Handle<Text>> descTxts, pic_texts;
    Handle<ScrollArea> scroll, lockScroll;
    std::vector<CusMapData> allCusData;
    int idIndex = 0;

private:
    // Null at first, so whatever reads it has to run after it has been set. Shared ownership keeps
    // the data alive for the card even when the opener lets go of it.
    std::shared_ptr<CusMapInfoPanelData> data;
};

}  // namespace activities
