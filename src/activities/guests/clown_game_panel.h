// The clown's three boxes: one pick, one prize, taken once, single or double. Then a little show.
#pragma once

#include <array>

#include "activities/guests/guest_panels_data.h"
#include "economy/wallet/item_props_manager.h"

namespace engine {
class Image;
class PanelSkeleton;
class Text;
}  // namespace engine

namespace activities {

class RoleDialoguePanel;

class ClownGamePanel : public UIBase {
public:
    static constexpr int kCoinChance = 85;

    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;

    void SelectedAward(int index);
    void PlaySgAni();
    void GetOnClick();
    void GetDoubleOnClick();
    /// 1 for coins, 0 for diamonds.
    static int DrawPrize(bool doubleTakenBefore);
    /// Diamonds from stars + 5 to stars + 9, and two minutes of income twice.
    static std::array<economy::AwardData, 3> Prizes(int stars, std::int64_t coinsPerMinute);

    std::array<economy::AwardData, 3> ad{};
    int k = 1;
    bool isSelect = false;
    std::vector<Handle<Button>> SelectedBtns;
    Handle<Button> closeBtn, getAwardBtn, getDoubleAwardBtn;
    Handle<Text> title_text, zjTxt, sbTxt, awardTxt;
    Handle<Node> unSelectObj, selectObj, awardObj, tf, targetetTf;
    Handle<Image> awardIcon;
    std::vector<AssetRef<Sprite>> sprites;
    Handle<PanelSkeleton> sg;
    Lease<CustomerSpe> csp;

private:
    void Take(bool isDouble);
    Routine ShowPrize();

    /// The prize goes out once per opening.
    bool isTaken = false;
};

class ClownPDPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;

    Handle<Node> skeletonAnim_Obj;

private:
    Handle<PanelSkeleton> skeleton;
};

}  // namespace activities
