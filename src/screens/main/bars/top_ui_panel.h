// The strip over the restaurant: coins, diamonds, cook power, the rating and the income boost. Rewards fly to it.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Image;
class Particles;
class Text;
}  // namespace engine

namespace economy {
class StarsView;
}

namespace screens {

struct TopUIPanelData : UIDataBase {};

class TopUIPanel : public UIBase {
public:
    /// What ShowDesc explains. ShowTipState carries the same numbers.
    enum Desc : int { kCoins = 1, kPower = 2, kDiamonds = 3, kRating = 4, kNothing = 5 };

    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;

    void UpdateData();
    void IncomeBuff();
    /// In percent; nothing for 0 or less.
    void SetADDMoneyBuffTxt(int value);
    /// Opens a counter's bubble. While one is open, it only closes that.
    void ShowDesc(int i);
    /// The strip slides in, if the mission's reward is waiting.
    void ShowFinishMissionTip();

    /// Floats up from the power counter.
    void ShowPowerCount(std::string_view num);
    /// Floats up from the coin counter, which pulses as the action runs.
    void ShowTextAnim(int id, std::string_view num, Action action);

    /// Where an item flies to; empty if it has no counter.
    Handle<Node> GetFlyAniTfById(int id) const;
    Handle<Node> GetMoneyTf() const;
    Vec3 GetMoneyTfPos() const { return GetMoneyTf()->Position(); }
    Handle<Node> GetBuffTxtTf() const;
    /// From canvas units, counted from the middle of the screen, to a Position().
    Vec3 GetWorldToScreenPosition(Vec2 UIPos) const { return node->ToWorld(Vec3(UIPos, 0)); }
    /// The filled end of the star bar. PlayStarFx then plays there.
    Vec3 ProgressPos();
    void PlayStarFx();

private:
    void SetStars(float value);
    void HideTopUI(bool hide);
    void CloseDesc();
    /// While its bubble is open the bar stands over every sheet and dialog, then goes back to its own layer.
    void Lift(bool overDialogs);
    void SetObjectPos(int title, Handle<Node> parent, std::string_view param = {});
    void SetPowerDetailPos();
    /// Where more cook power comes from: closes what is open and shows the kitchen's sheet.
    void GoToKitchen();
    static void PopUp(Handle<Node> bubble, Handle<Node> parent, float facing);
    Handle<Text> FreePowerText();

    Handle<Text> moneyNum_text, powerNum_text, diamondNum_text, buffTxt;
    Handle<Node> money, star, power, diamond;
    Handle<Button> moneyButton, powerButton, diamondButton, starButton, CloseButton, kitchen_btn;
    Handle<Image> fill_img;
    Handle<economy::StarsView> starsView;
    /// Child 0 is the plain bubble, child 1 the power's.
    Handle<Node> textObj;
    Handle<Text> name_text, desc_text, m_powerName, m_powerDesc, m_count, m_rest;
    Handle<Node> group, missionRect, fxParent;
    Handle<Text> addCount, addPower, missionText;
    Handle<Particles> fx;

    std::vector<Handle<Text>> texts;
    /// No rating, so that the first one is always shown.
    float starNum = -0.01f;
    bool showsGains = false;
    int lastIndex = 0;
};

}  // namespace screens
