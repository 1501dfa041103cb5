// A waiting guest's greeting and offer, with accept and decline; after a game, its last word and one button.
#pragma once

#include "activities/guests/guest_panels_data.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace activities {

class RoleDialoguePanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    /// Without a payload, the guest of the last one.
    void OnShow(const PanelPayload& payload) override;

    void Right_btnClick() { RewardAdEvent(); }
    void Left_btnClick();
    void Middle_btnClick();
    void RewardAdEvent();
    void ShowVictoryDialogue() { ShowLastWord(true); }
    void ShowFailDialogue() { ShowLastWord(false); }

    Handle<Image> Icon_img, img;
    Handle<Text> Title_Text, content_text, left_text, righ_text, middle_text, reward_text, vip;
    Handle<Button> left_btn, right_btn, middle_btn;
    Handle<Node> rewardBg;
    /// Portraits by RoleIndex.
    std::vector<AssetRef<Sprite>> SpriteSwitch;
    /// Coins, customers.
    std::vector<AssetRef<Sprite>> sprites;

    Lease<CustomerSpe> csp;
    std::int64_t count = 0;
    int num = 0;
    int duration = 0;
    /// Which of the clown's two voices comes next. Kept for the run.
    bool endDia = false;

private:
    void ShowClickDialogue();
    void ShowLastWord(bool won);
    /// Each opening answers once, however often a button is pressed while it closes.
    bool Answer();

    bool isAnswered = false;
};

}  // namespace activities
