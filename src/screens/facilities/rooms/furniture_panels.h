// The panels of the rooms that hold furniture: the three dining areas, and the toilets.
#pragma once

#include "screens/facilities/panel_data.h"
#include "screens/facilities/rooms/item_list_panel.h"
#include "screens/facilities/shell/detail_pop_up.h"

namespace economy {
struct UIDataModel;
}

namespace screens {

class FurniturePanel : public ItemListPanel {
public:
    void Bind(Fields& fields) override;

protected:
    economy::Purchase OfferFor(int index) const override;
    ItemState StateOf(int index) const override;
    void ShowItem() override;
    void Upgrade() override;

    /// What the item does at its level, or would do once built.
    economy::UIDataModel ModelOf(int index) const;
    /// How long a customer uses it.
    virtual float SecondsOf(const economy::UIDataModel& model) const = 0;

private:
    /// Its level and which figures it has.
    void ShowComUI(const economy::UIDataModel& model);
    /// What it is called and does, or would once built.
    void ShowUnLockInfo(const economy::UIDataModel& model);

    Handle<Text> curTableNum_text, mood_text, time_text, fee_text;
    Handle<Node> time_obj, fee_obj;
};

class RepastPanel : public FurniturePanel {
public:
    void Bind(Fields& fields) override;

private:
    std::optional<int> TakePayload(const PanelPayload& payload) override;
    void InitInterface() override;
    void OnFacilityPage() override;
    void SwitchItem() override;
    void Upgrade() override;
    void UpdateTopInfo() override;
    void RefreshGiftBox() override { SetGiftBox(false); }
    float SecondsOf(const economy::UIDataModel& model) const override;
    void SetGiftBox(bool isReset);

    std::shared_ptr<RepastPanelData> mPanelData;
    Handle<Text> text1_text;
    /// Explains what the match chance is.
    Handle<Node> detailPanel;
};

/// The dining areas' explanation of the match chance.
class RapastDetailPanel : public DetailPopUp {
public:
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Handle<Text> mainContent;
};

class ToiletPanel : public FurniturePanel {
private:
    std::optional<int> TakePayload(const PanelPayload& payload) override;
    void OnFacilityPage() override;
    void UpdateTopInfo() override;
    float SecondsOf(const economy::UIDataModel& model) const override;
    /// Back on the toilets' tab, the list shows the chosen item's line again.
    void ShowInView();

    std::shared_ptr<ToiletPanelData> mPanelData;
};

}  // namespace screens
