// What the pages of a stall and of the bar share: the food row, the places row and the list of dishes. Each adds a
// third row of its own. The layout is <counter-sheet>.
#pragma once

#include "economy/purchases/purchase.h"
#include "engine/world/node.h"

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
class QueuePoint;
class StallDetailPanel;

class CounterPage : public Component {
public:
    void Bind(Fields& fields) override;

    /// `slot` is its place in the scene's list of stalls, from 1.
    void Init(int stallId, int slot);
    /// Everything afresh, without animation.
    void InitInterface();
    void RefreshButton();
    void SetBenefitActive(bool isReset);
    void PlayCGradientEff() const;
    /// Where the stall stands in the scene.
    Vec3 StallPosition() const;

protected:
    void OnWake() override;
    void OnDisable() override;

    virtual economy::Purchase ThirdRowOffer() const = 0;
    virtual void ShowThirdRow() = 0;
    virtual void OnThirdRowRaised() = 0;
    /// The line that says what the price will rise by.
    virtual void ShowNextPrice();
    /// A milestone has been passed. The picture of the dish is still the old one.
    virtual void OnNewDish() = 0;
    virtual void OnBuildingRaised() {}

    int FoodLevel() const;
    void ShowDishIcon();
    void PlayFoodAnim();
    static void Pulse(Handle<Text> text);

    int id = 0, pos = 0;
    Handle<Image> Icon_img;
    Handle<Text> Next_text, next_text;

private:
    void ShowRows();
    void ShowFood();
    void ShowPlaces();
    float StageShare() const;
    void UpgradeFood();
    void UpgradeCapacity();
    void ShowDetailPanel();

    Handle<OfferView> foodOffer, capacityOffer, thirdOffer;
    Handle<Text> value1_text, value2_text, stallName_text, stallDecs_text, CurLevel_text, places_text;
    Handle<Node> next_obj, Tip1_obj;
    Handle<LevelBar> foodBar;
    Handle<Particles> foodUpFX;
    Handle<Animator> foodAnim;
    std::vector<Handle<QueuePoint>> points;
    Handle<Button> detailBtn, tipBtn;
    Handle<StallDetailPanel> detailPanel;
    /// The building's level as last shown.
    int level = 0;
};

}  // namespace screens
