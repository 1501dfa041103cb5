/*
 * Runs the rounds of a diner's wait as a small state machine on one timer. UpateContent sets up a
 * round from `data`, FlyBBUpdate advances it, and EndRound charges the mood loss. While mood is
 * left, the timer then measures how long the loss is shown, after which UpateContent begins the
 * next round; otherwise the customer is told to end and the bar is recycled. PauseBar, StartBar
 * and GoOnBar steer the same flags from outside.
 */
#include "customers/bubbles/cus_dining_bar.h"

#include "config/app_const.h"
#include "config/fixed_constants.h"
#include "config/tables/evaluations.h"
#include "customers/customer_nor.h"
#include "devtools/m_debug_mgr.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/world/fields.h"

namespace customers {

using namespace config;

namespace {

// Seconds each expression stays up, by expression index. Its length also bounds the debug switch,
// so it has to keep step with `expres`.
constexpr std::array diningExpressDurTime{1.0f, 1.2f, 0.7f, 1.733f, 1.5f, 2.0f};
/// The CusDiningExpression row of each dining line.
constexpr std::array kExpressionRows{2, 3, 4, 1, 1};

// Mood points taken at the end of each full round. The bar costs nothing, and an unlisted line is
// charged like the first entry.
int LossPerRound(int line) {
    switch (line) {
        case DiningLine::SecondFloor: return AppConst().MVInitParam[1];
        case DiningLine::Terrace: return AppConst().MVInitParam[2];
        case DiningLine::Bar: return 0;
        default: return AppConst().MVInitParam[0];
    }
}

}  // namespace

int CustomerLogic::GetExpIndexLineIndex(int lineIndex) {
    if (const int forced = devtools::Switches().targetDiningExpTag; forced != -1) {
        // The switch takes any number typed; only the six expressions there are can be shown.
        return forced >= 0 && forced < std::ssize(diningExpressDurTime) ? forced : -1;
    }
    if (lineIndex < 0 || lineIndex >= std::ssize(kExpressionRows)) return -1;
    const auto row = CusDiningExpression_DataBase::GetPropertyByID(kExpressionRows[lineIndex]);
    if (!row) return -1;
    // ShowRatio holds percentages tried against a draw from 1 to 100. If they add up to less than
    // 100, the rest of the draws give no face. ExpressId counts from 1, hence the minus one.
    const int picked =
        WeightedIndex(Random::Closed(1, 100), row->ShowRatio.Count(), [&](int i) { return row->ShowRatio[i]; });
    return picked < 0 ? -1 : row->ExpressId[picked] - 1;
}

void CusDiningBar::Bind(Fields& fields) {
    BIND(waitProImg, nodeObj, expres);
}

void CusDiningBar::UpateContent() {
    const int start = static_cast<int>(data.param1);
    isPause = isShowMv = false;
    isPlayAni = start == kRunning || start == kPartWay;
    ShowExpression(-1);
    expressIndex = start == kRunning ? CustomerLogic::GetExpIndexLineIndex(static_cast<int>(data.param2)) : -1;
    expressionDurTime = -1;
    // The face comes 1 to 10 seconds into the round. In a round shorter than the drawn time it
    // does not appear.
    if (expressIndex >= 0) showExpressTime = Random::Closed(1, 10);

    waitTime = data.num;
    // A running bar starts empty, a part-way one at a random point, and a held one stands still at
    // a third: with waitTime 30 the timer is 10.
    timer = start == kRunning ? 0 : start == kPartWay ? Random::Real(0, waitTime) : waitTime / 3;
    waitProImg->SetFill(timer / waitTime);
}

void CusDiningBar::FlyBBUpdate() {
    FlyBBBase::FlyBBUpdate();
    if (!followTf || isPause || !isPlayAni) return;
    timer += Time::Delta();
    if (isShowMv) {
        // During the pause for the loss the timer counts from 0 towards MVShowTime, not towards
        // waitTime.
        if (timer >= APPConst::MVShowTime) UpateContent();
        return;
    }
    if (expressIndex >= 0) UpdateExpression();
    waitProImg->SetFill(timer / waitTime);
    if (timer >= waitTime) EndRound();
}

void CusDiningBar::UpdateExpression() {
    // A positive expressionDurTime means the face is up. Clearing expressIndex when it goes stops
    // further calls, so a round shows one face at most.
    if (expressionDurTime > 0) {
        if (timer >= expressionDurTime) ShowExpression(expressIndex = -1);
    } else if (timer >= showExpressTime) {
        expressionDurTime = timer + diningExpressDurTime.at(expressIndex);
        ShowExpression(expressIndex);
    }
}

void CusDiningBar::ShowExpression(int index) {
    for (int i = 0; i < std::ssize(expres); ++i) expres[i]->SetActive(i == index);
    nodeObj->SetActive(index < 0);
}

void CusDiningBar::EndRound() {
    timer = 0;
    CustomerNor& cn = *followTf->Get<CustomerNor>();
    const int loss = LossPerRound(cn.lineIndex);
    cn.ReduceMoodValue(loss, false);
    cn.ShowMoodValueBar(-loss);
    if (cn.moodValue > 0) {
        isShowMv = true;
        // A bar that began part way would otherwise start its next round at a random point again.
        // kRunning makes each later round a full one, with a new chance of a face.
        data.param1 = kRunning;
        ShowExpression(-1);
        nodeObj->SetActive(false);
        return;
    }
    cn.AddComParam(APPConst::nxEnd);
    cn.ishaveBar = isPlayAni = false;
    Recycle();
}

void CusDiningBar::PauseBar() {
    isPause = true;
    isPlayAni = false;
    node->SetActive(false);
}

void CusDiningBar::StartBar() {
    timer = 0;
    GoOnBar();
}

void CusDiningBar::GoOnBar() {
    isPause = isShowMv = false;
    isPlayAni = true;
    node->SetActive(true);
    // Resuming drops the face planned for this round, and the progress shows instead. The timer is
    // left alone, so only StartBar begins again from zero.
    ShowExpression(expressIndex = -1);
}

}  // namespace customers
