// The capsule machine's draw: pick a capsule, see every prize, and collect them all.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Text;
class Image;
class PanelSkeleton;
}  // namespace engine

namespace activities {

struct GachaPanelData : UIDataBase {};

class GachaPanel : public UIBase {
public:
    struct AwardData {
        /// 1 coins, 4 diamonds.
        int type = 1;
        std::int64_t num = 0;
    };

    /// What the draw pays, with at least 1 in every capsule.
    static std::int64_t ScaledAmount(float amount);
    /// Coins and diamonds that a set of prizes adds up to.
    static std::pair<std::int64_t, std::int64_t> Totals(std::span<const AwardData> datas);

    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;
    void OnQuit() override;

    void SelectAward(int index);
    void RandomAward(int picked);
    void GetAllAward(std::int64_t money, std::int64_t diamond);
    static void RefeshGachaBubbleStatus();
    void CloseWith(Action action);
    static void ActiveImage();

    const std::vector<AwardData>& Awards() const { return awards; }
    bool isReset = false;

    Handle<Button> Close_btn, AllGet_btn;
    Handle<Node> SelectBtns_obj, texts_obj, award_obj, GetBtns_obj, h_layout;
    /// Asks for a pick, so it goes once one is made.
    Handle<Node> pickTip;
    Handle<Text> AllGet_text;
    std::vector<Handle<Button>> btns;
    std::vector<Handle<Text>> texts;
    std::vector<Handle<Image>> images;
    std::vector<Handle<PanelSkeleton>> sgs;

private:
    Routine DelayDeal(float time, int index, std::int64_t num, bool isOnly);
    void CollectAll();
    void GrantPicked();

    std::vector<AwardData> awards;
    AwardData selectedAward;
    /// One pick and one collection an opening.
    bool picked = false, collected = false;
};

/// Plays a skeleton's "animation" once every three seconds while it is shown.
class GiftBoxAnim : public Component {
public:
    static constexpr float kFirstDelay = 0.1f, kPause = 3;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    Routine Hop();

    Handle<PanelSkeleton> sg;
};

}  // namespace activities
