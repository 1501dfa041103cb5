/*
 * Carries the helpers that the visit tests share: opening a restaurant, putting a pair into it,
 * playing on, and emptying it again. CheckBooks asks each customer which line, cell or place its
 * state implies, gathers the answers in Holdings, and compares them with the crowd's own counters,
 * so a mismatch shows close to where it arises. PlayUntil and Drain call it as they go. Drain then
 * requires that lines and cells are free, which makes it a fitting last call of a test.
 */
#include "customers/visit_test.h"

#include <set>

#include "customers/catalogue/arrivals.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/visit/dining_areas.h"
#include "scene/bubbles/ui_bb_node.h"

namespace customers {

using namespace config;
using economy::BuildMgr;

namespace {

/// What the customers themselves say that they hold.
struct Holdings {
    std::map<int, int> queues;
    // Kind, key and cell together. The kind keeps number ranges apart, so that cell 2 of a stall
    // and place 2 in its queue do not clash.
    std::set<std::array<int, 3>> spots;
    int places = 0;

    void Hold(int kind, int key, int cell) {
        if (!spots.insert({kind, key, cell}).second) Fail("two customers hold {} of {} (kind {})", cell, key, kind);
    }
    void HoldCell(const std::vector<int>& cells, int key, int cell) {
        Hold(0, key, cell);
        if (cells.at(cell) != 1) Fail("cell {} of {} is in use but marked free", cell, key);
    }
    void Queue(int key, int place) {
        Hold(1, key, place);
        ++queues[key];
    }
};

void Tally(CustomerMgr& crowd, const CustomerNor& cn, Holdings& held) {
    const int line = cn.lineIndex, place = cn.queueIndex;
    held.places += cn.place == economy::CustomerPlace::Held;
    if (cn.curState == NCSuatus::Enter && line == EnterLine::InQueue) held.Hold(2, 0, place);
    if (cn.curState == NCSuatus::RestArea) held.Hold(3, 0, place);
    if (cn.curState == NCSuatus::TakeMeal && line >= 0) held.Hold(4, line, place);
    if (cn.curState == NCSuatus::DiningQuque) held.Queue(CustomerMgr::kDiningQueue, place);
    if (cn.curState == NCSuatus::BuyFood) {
        const int stall = cn.targetStallId;
        if (line == StallLine::InQueue) held.Queue(stall, place);
        if (line == StallLine::AtCounter || line == kBeingServed) held.HoldCell(crowd.occupyDic[stall], stall, place);
    }
    // Exactly one of walking and having a bar must be true: on the way to a seat, or settled in
    // it. Both or neither is a moment in between, when the cell is not checked.
    if (cn.curState == NCSuatus::Dining && !cn.isEnterStatus && !cn.ishaveBar == cn.IsWalking()) {
        const int id = FurnitureOf(line);
        // Someone who stands upstairs without eating need not own a cell.
        const bool isTipping =
            line == DiningLine::SecondFloor && !cn.IsWalking() && !cn.IsConParam(APPConst::isDiningTag);
        if (!isTipping)
            held.HoldCell(line == DiningLine::Hall ? crowd.dinOccupyPosArr : crowd.occupyDic[id], id, place);
    }
    // In the queue, enterIndex names the cubicle and place the spot in its line; on the way in,
    // enterIndex is the cell itself.
    if (cn.curState == NCSuatus::GoWC && line == WcLine::CubicleQueue) held.Hold(5, cn.enterIndex, place);
    if (cn.curState == NCSuatus::GoWC && line == WcLine::IntoCubicle) {
        held.HoldCell(crowd.occupyDic[CustomerMgr::kToilets], CustomerMgr::kToilets, cn.enterIndex);
    }
}

}  // namespace

int VisitTest::CountIn(NCSuatus state) {
    return std::ranges::count_if(Crowd().unlockNCs, [=](auto cn) { return cn->curState == state; });
}

void VisitTest::CheckBooks() {
    CustomerMgr& crowd = Crowd();
    Holdings held;
    for (const Handle<CustomerNor> cn : crowd.unlockNCs) {
        if (cn->moodValue < 0 || cn->moodValue > 100) Fail("a mood of {}", cn->moodValue);
        // Written as a negation so that NaN fails too, because a less-than comparison with NaN is
        // false.
        if (!(glm::length(cn->Position()) < 500)) Fail("somebody is nowhere");
        if (cn->cp && cn->cp->cp != cn) Fail("a one-sided couple");
        Tally(crowd, *cn, held);
    }
    for (const auto& [key, length] : crowd.queueDic) {
        // Tally does not count the number line, so only its sign is checked. For a line in which
        // nobody stands, held.queues[key] gives 0.
        const bool agrees = key == CustomerMgr::kNumberLine ? length >= 0 : length == held.queues[key];
        if (!agrees) Fail("line {} counts {}, but {} stand in it", key, length, held.queues[key]);
    }
    for (const int pairs : crowd.eStallQueue[CustomerMgr::kTakeMealLines]) {
        if (pairs < 0 || pairs > 3) Fail("{} pairs in a tray line", pairs);
    }
    if (held.places != BuildMgr::State().occSeatNum)
        Fail("{} hold {} places", held.places, BuildMgr::State().occSeatNum);
    if (CustomerMgr::Shared().spawned != crowd.GetNCNum() + CustomerMgr::Shared().despawned)
        Fail("somebody is missing");
}

void VisitTest::PlayUntil(const std::function<bool()>& done, double mostSeconds) {
    // The comma operator drops the result of CheckBooks and returns done(), so the books are
    // checked before each look at the condition.
    WaitUntil([&] { return CheckBooks(), done(); }, mostSeconds);
}

void VisitTest::Drain() {
    CustomerMgr::Shared().faseCreateNum = 0;
    // Resting customers may stay, provided that isSingleCus is clear and they have stopped
    // walking.
    const auto isEmpty = [] { return Crowd().GetNCNum() == CountIn(NCSuatus::RestArea); };
    const auto isSettled = [](auto cn) { return !cn->isSingleCus && !cn->IsWalking(); };
    for (int second = 0; !isEmpty() || !std::ranges::all_of(Crowd().unlockNCs, isSettled); ++second) {
        if (second > 30 * 60) {
            std::string stuck;
            for (const auto cn : Crowd().unlockNCs) {
                stuck += fmt::format(" {}/{}/{}", static_cast<int>(cn->curState), cn->lineIndex, cn->queueIndex);
            }
            Fail("stuck in state/line/place:{}", stuck);
        }
        for (int frame = 0; frame < 10; ++frame) GetWorld().Update(0.1f);
        CheckBooks();
    }

    using testing::Each;
    for (const auto& [key, length] : Crowd().queueDic) EXPECT_EQ(length, 0) << "line " << key;
    for (const auto& [key, lines] : Crowd().eStallQueue) EXPECT_THAT(lines, Each(0)) << "lines of " << key;
    for (const auto& [key, cells] : Crowd().occupyDic) EXPECT_THAT(cells, Each(0)) << "cells of " << key;
    for (const auto& [key, lines] : Crowd().queueCnDic) EXPECT_THAT(lines, Each(testing::IsEmpty()));
    EXPECT_THAT(Crowd().dinOccupyPosArr, Each(0));
    EXPECT_EQ(BuildMgr::State().occSeatNum, 0);
    // Each occupied bench holds a pair, and nobody else may be left.
    EXPECT_EQ(2 * BuildMgr::GetOccRestAreaNum(), Crowd().GetNCNum());
    for (const auto bubble : scene::UIBBNode::Instance().Shown()) {
        EXPECT_NE(bubble->Type(), scene::BBType::CoupleWait);
        EXPECT_NE(bubble->Type(), scene::BBType::DiningBar);
    }
}

void VisitTest::OpenEmpty(Built built, int chapter) {
    Open(built, chapter);
    Drain();
    Edit(CreateCusRules_DataBase::GetPropertyByID(1)->SingleCusRatio) = 0;
}

VisitTest::Couple VisitTest::Arrive(bool isBoosted) {
    const int before = Crowd().GetNCNum();
    Crowd().NCCreateCus(isBoosted, kAnyGrade, kUnset);
    // Newcomers are added at the end, so the old count is the first one's index. The partner may
    // be linked only later, hence the wait.
    const Handle<CustomerNor> first = Crowd().unlockNCs.at(before);
    WaitUntil([=] { return static_cast<bool>(first->cp); });
    return {first, first->cp};
}

VisitTest::Couple VisitTest::Admit(int grade) {
    const CustomerModels& all = CustomerLogic::customerModels();
    const auto kind = std::ranges::find_if(all, [=](auto cm) { return grade == 0 || cm->ClientGrade() == grade; });
    Couple couple;
    for (Handle<CustomerNor>& cn : couple) {
        cn = Crowd().LoadModelCus(*kind, Crowd().nCTrayMakeMeal.at(0), false);
        // Taken by hand because Admit starts the pair at the tray line, past the street and the
        // desk. CheckBooks compares these places with occSeatNum.
        cn->TakePlace();
    }
    couple[0]->Link(*couple[1]);
    return couple;
}

}  // namespace customers
