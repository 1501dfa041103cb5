// One member of staff in a list: who it is, what they do, and the button that hires or promotes. Its layout is
// <staff-row>.
#pragma once

#include "engine/assets/asset.h"
#include "engine/world/node.h"
#include "staff/staff_mgr.h"

namespace engine {
class Animator;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace screens {

class OfferView;

class StaffItem : public Component {
public:
    void Bind(Fields& fields) override;

    virtual void BindData(const staff::StaffDataModle& data);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// A level above the first was bought.
    virtual void OnPromoted();
    void PlayUpgradeAnim();

    staff::StaffDataModle dataModle;

private:
    void ShowIdentity();
    void ShowOffer();
    void UpdateSkillValue(int starLevel);
    void ProgressRule(int level);
    void UpdateBadge(int starLevel);
    void RefreshButton();
    void OnBought();

    Handle<Image> Icon, fillImg;
    Handle<Text> staffName, staffPost, skillDesc, skillValue, curLevel, tipText;
    /// The first is what only somebody hired has: the level and its bar.
    Handle<Node> levelObj, shade, badgeObj, tipObj;
    Handle<OfferView> offer;
    Handle<Animator> upgradeAnim;
    /// The button's face for hiring, and for promoting.
    std::vector<AssetRef<Sprite>> btnSprite;
};

/// A row of the list of all staff. It also names the member's area, and leaves the camera alone.
class StaffElement : public StaffItem {
public:
    void Bind(Fields& fields) override;

    void BindData(const staff::StaffDataModle& data) override;

private:
    void OnPromoted() override { PlayUpgradeAnim(); }

    Handle<Text> area_text;
};

}  // namespace screens
