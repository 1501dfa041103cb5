// The lucky wheel: six slots drawn by weight, a spin that stops on the slot it pays, and the payment.
#pragma once

#include "activities/activity_panel_data.h"
#include "config/tables/activities.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace activities {

class LotteryTurnTable : public Component {
public:
    enum class RollState { None, SpeedUp, SpeedDown, End };

    /// The angle that slot `rollID` (from 0) stops at.
    static float EndAngle(int rollID) { return static_cast<float>(rollID) * 60 - 720; }

    void StartTurnWheel(int rollID, Action turnComplete);
    void RestRollPanel();
    float GetTempAngle() const;
    /// One fixed step of the motion.
    void Step(float t);
    RollState State() const { return curState; }

    float maxSpeed = 1000, accelerateTime = 3, speedUpTime = 5, reduceCoeff = 3;

protected:
    void OnUpdate() override;

private:
    RollState curState = RollState::None;
    int rollID = 0;
    float allTime = 0, endAngle = 0, factor = 0, tempAngle = 0, pending = 0;
    Action turnCompleteCallBack;
};

class LotteryItem : public Component {
public:
    void Bind(Fields& fields) override;
    void SetDetails(config::RowPtr<config::Lottery_Property> row);
    config::RowPtr<config::Lottery_Property> GetItemDetails() const { return itemDetails; }

    Handle<Image> icon;
    Handle<Text> desc, desc2;

private:
    config::RowPtr<config::Lottery_Property> itemDetails;
};

class LotteryPanel : public UIBase {
public:
    /// The slot that a draw of r gives, or -1; r runs from 0 to the total weight.
    static int SlotFor(int r);
    /// By weight, from 1; -1 if nothing is reached.
    static int GetRanId();

    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;
    void Spin();
    bool IsSpinning() const { return isGetAward; }
    int RolledSlot() const { return rollId; }

    std::vector<Handle<LotteryItem>> lotteryItemArr;
    Handle<LotteryTurnTable> turnTable;
    Handle<Node> flicker_1, flicker_2;
    Handle<Button> Lottery_Btn;
    Handle<Text> LotteryBtn_Text, turningTxt, Title_Text;

protected:
    void OnUpdate() override;

private:
    /// The two lights swap about once a second of the game clock.
    void FlickerAnim();
    void RewardAdEvent();
    void TurnComplete();
    void Grant();

    std::vector<config::RowPtr<config::Lottery_Property>> rewardArr;
    int rollId = 0;
    bool isGetAward = false;
    /// One spin an opening.
    bool hasSpun = false;
    std::int64_t signTime = 0;
};

}  // namespace activities
