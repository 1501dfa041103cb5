// What the sheets of all facilities share: a tab for the facility and one for its staff, the camera's close-up, the
// main bar out of the way, and a refresh each second. Their layouts start from <facility-sheet>.
#pragma once

#include "config/table.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace screens {

class StaffCtrl;

class FacilityPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    /// A subclass's OnInit calls this one first.
    void OnInit() override;
    void OnShow(const PanelPayload& payload) final;
    void OnHide() override;

protected:
    /// Keeps the payload and gives the area whose staff the second tab lists. With none, the panel closes again.
    virtual std::optional<int> TakePayload(const PanelPayload& payload) = 0;
    /// Fills the facility's page, at each show.
    virtual void InitInterface() = 0;
    /// The facility's tab has opened, also right after InitInterface.
    virtual void OnFacilityPage() {}
    /// Once a second.
    virtual void RefreshButton() {}
    /// The wallet has changed.
    virtual void RefreshGiftBox() {}

    /// TakePayload for a panel whose payload names its area. Without a payload, the one before it stays.
    template <class Data>
    static std::optional<int> AreaOf(const PanelPayload& payload, std::shared_ptr<Data>& stored) {
        payload.StoreIn(stored);
        return stored ? std::optional(stored->areaId) : std::nullopt;
    }
    /// "12.5/min"
    static std::string PerMinute(float count);
    /// Closes in on the point, or with an area fits that into view.
    void FocusCamera(Vec3 point, int framedArea = 0);

    /// The tabs' titles.
    Handle<Text> title1_text, title2_text;
    int areaId = 0;
    /// Where the camera was last sent.
    Vec3 targetPoint{0};

private:
    void ActivePage(bool isOn, int index);
    void ShowStaff();

    std::vector<Handle<Toggle>> toggles;
    Handle<StaffCtrl> staffCtrl;
    /// Whether the camera backs off to the whole area for the staff tab.
    bool framesStaff = false;
    bool isOpen = false;
};

/// Missions name a piece by its kind, and its sheet by its level's own name: the label shows the kind above that name,
/// unless the two are the same.
void ShowKind(Text& label, const config::Ints& kind, std::string_view name);

}  // namespace screens
