// A stall's page, and what the bar's page is made from: the food row, the places row, a third row and the menu of five
// dishes. A stall's third row is its stock, and each new dish gets a pop-up. The layout is <counter-sheet>.
#pragma once

#include "config/fixed_constants.h"
#include "config/tables/stalls.h"
#include "economy/purchases/purchase.h"
#include "engine/assets/asset.h"
#include "engine/world/node.h"
#include "screens/facilities/stalls/dishes.h"
#include "screens/facilities/stalls/queue_point.h"

namespace engine {
class Animator;
class Button;
class Image;
class Particles;
class Text;
}  // namespace engine

namespace screens {

class LevelBar;
class OfferView;
class StallDetailPanel;

class StallInterface : public Component {
public:
    void Bind(Fields& fields) override;

    /// `level` is the building's, `pos` its place in the scene's list of stalls, from 1.
    void Init(int id, int level, int pos, const config::StallFood_PropertyBase& stallFood);
    /// Everything afresh, without animation.
    virtual void InitInterface();
    /// Once a second: the buttons' looks alone.
    virtual void RefreshButton();
    /// The wallet has changed.
    virtual void RefreshGiftBox() { SetBenefitActive(false); }
    void SetBenefitActive(bool isReset);
    void PlayCGradientEff() const;
    /// Where the stall stands in the scene.
    Vec3 StallPosition() const;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Fills the food row, and gives what is served now.
    virtual FoodBaseInfo UpdatePowerAndPrice();
    /// The line that says what the price will rise by.
    virtual void ShowNextPrice();
    void UpgradeFoodBtn();
    /// After a paid raise, before the page shows it.
    virtual void OnFoodPaid(bool isMilestone);
    /// The gift of BenefitPanel, with the stage that it completed.
    virtual void UpgradeFoodByBenefit(const config::StallLevel_PropertyBase& stall);
    /// Shows a food level already raised.
    virtual void UpgradeFood();
    /// A milestone has just been passed. The picture of the dish is still the old one.
    virtual void OnNewDish();
    virtual void UpgradeTakeMealBtn();
    void UpgradeCapacity();
    void UpdatePoint(int index, Handle<QueuePoint> item);

    /// The third row: its offer, and how it is shown at once.
    virtual void SellThirdRow();
    virtual void ShowThirdRow();

    /// Every row, as the coins, the power and the food level stand. Gives what is served now.
    FoodBaseInfo ShowRows();
    void PlayFoodAnim();
    static void Pulse(Handle<Text> text);

    int id = 0, level = 0, pos = 0;
    int foodLevel = 0;
    const int maxFoodLevel = config::APPConst::foodMaxLevel;
    /// The milestone of the stage that the food level is in, and the stage's first level.
    int levelCtrl = 0, lastMaxLevel = 0;
    config::RowPtr<config::StallFood_PropertyBase> stallFood;

    Handle<Image> Icon_img, cycle_img;
    Handle<Text> Next_text, next_text, value1_text;
    Handle<OfferView> foodOffer, capacityOffer, thirdOffer;
    Handle<LevelBar> foodBar;
    Handle<Particles> foodUpFX;
    Handle<Animator> foodAnim;

private:
    float StageShare() const;
    void ShowPlaces();
    void ShowDetailPanel();

    void UpgradeInventoryBtn();
    void UpgradeInventoryByBenefit();
    void UpgradeInventory();
    void UpdateStallInventory(int stallId);
    /// Gives the share of the capacity that is in stock.
    float ShowStock();

    Handle<Text> stallName_text, stallDecs_text, CurLevel_text, places_text;
    Handle<Node> next_obj, Tip1_obj;
    std::vector<Handle<QueuePoint>> points;
    Handle<Button> detailBtn, tipBtn;
    Handle<StallDetailPanel> detailPanel;
    std::vector<QueueModel> types;
    /// The last place that is unlocked.
    Handle<QueuePoint> point;
    /// One reference to the package of the dishes' pictures, which the filling takes.
    bool holdsIcon = false;

    /// The bar has none of these.
    Handle<Text> inventText;
    Handle<Node> warnObj;
    Handle<Particles> FX;
};

}  // namespace screens
