// A customer's outfit, facing and pose.
#include "config/fixed_constants.h"
#include "customers/catalogue/customer_model.h"
#include "customers/customer_nor.h"
#include "engine/animation/world_skeleton.h"
#include "engine/core/clock.h"
#include "framework/base/event_manager.h"

namespace customers {

using namespace config;
using Pose = NormalRoleStatus;

namespace {

// Indexed by the value of NormalRoleStatus, so the order here must follow that enum.
constexpr std::array<std::string_view, 8> kClips{"breath",    "breath_meal", "breath_panzi", "move",
                                                 "move_meal", "move_panzi",  "sit",          "clean"};
constexpr int kBackView = 0, kFrontView = 1;
/// A couple that sits down counts as having waited this long.
constexpr float kBenchHeadStart = 10;

}  // namespace

// `index` only decides whether the call does anything, while `fashionIndex` picks the child to
// show. A repeated `index` returns early, whatever the second number is.
void CustomerNor::SetBX(int index, bool /*isUpdateFashion*/, int fashionIndex) {
    if (index == kUnset || index == curBxIndex || index >= std::ssize(bxTf)) return;
    curBxIndex = index;
    for (int i = 0; i < std::ssize(bxTf); ++i) bxTf[i]->SetActive(i == fashionIndex);
    if (fashionIndex < 0 || fashionIndex >= std::ssize(bxTf)) return;
    for (const int view : {kBackView, kFrontView}) sas[view] = bxTf[fashionIndex]->Child(view)->Get<WorldSkeleton>();
    // The new skeletons have played nothing yet. Unsetting this gets the current clip past the
    // early return in PlayAni.
    lastSaIndex = kUnset;
}

void CustomerNor::SetRoalStatus(NormalRoleStatus status) {
    const auto index = static_cast<std::size_t>(status);
    // A negative status turns into a huge unsigned number, so one bounds check covers both ends
    // and falls back to "breath".
    PlayAni(kClips[index < kClips.size() ? index : 0]);
}

void CustomerNor::PlayAni(std::string_view name) {
    // The same clip on the same view is left running instead of starting over. A change of view
    // must get through, because the other skeleton has to take over the clip.
    if (name.empty() || (name == lastPlayAniName && curSaIndex == lastSaIndex)) return;
    lastPlayAniName = std::string(name);
    const Handle<WorldSkeleton> shown = sas[curSaIndex], hidden = sas[1 - curSaIndex];
    // If the view is missing, nothing counts as shown, and the next call with this name tries
    // again.
    lastSaIndex = shown ? curSaIndex : kUnset;
    if (shown) {
        shown->node->SetActive(true);
        shown->Play(lastPlayAniName, true);
    }
    if (hidden) {
        hidden->Clear();
        hidden->node->SetActive(false);
    }
}

void CustomerNor::SetTurn() {
    curSaIndex = dir.z >= 0 ? kBackView : kFrontView;
    // The back view is drawn heading right, and the front view heading left.
    const bool isMirrored = (dir.x >= 0) == (curSaIndex == kFrontView);
    // Heading right and away (x = 1, z = 1) shows the back view unmirrored; x = -1 turns it by
    // 180. Heading right and nearer (x = 1, z = -1) shows the front view mirrored.
    node->SetLocalEuler({0, isMirrored ? 180 : 0, 0});
    // Hands the current clip to the other view if the turn changed it; otherwise PlayAni returns
    // at once.
    PlayAni(lastPlayAniName);
}

void CustomerNor::SetTurnByDir() {
    const Vec3 towards = Normalized(dirPos - Position());
    // `dir` also steers the walk, which must not be thrown off.
    const Vec3 heading = std::exchange(dir, towards);
    SetTurn();
    // Once the target is reached there is no walk left to steer, so the new facing stays.
    if (!isTargetPos) dir = heading;
}

void CustomerNor::SetCnAniAdSpeed() {
    const float factor = AddMoveSpeed();
    // Stores the new factor and compares the old one, so the skeletons are touched only when the
    // speed changes.
    if (std::exchange(lastCsAniSpeed, factor) == factor) return;
    for (const Handle<WorldSkeleton> view : sas) {
        if (view) view->speed = factor;
    }
}

void CustomerNor::SetRoleMoveAni() {
    switch (curState) {
        case NCSuatus::Other: return;
        case NCSuatus::Pedestrian:
        case NCSuatus::RestArea:
        case NCSuatus::Enter:
        case NCSuatus::TakeMeal:
        case NCSuatus::GoWC:
        case NCSuatus::Leave: return SetRoalStatus(Pose::Move);
        case NCSuatus::TrayMakeMeal:
        case NCSuatus::BuyFood:
        case NCSuatus::HangOut:
            if (IsConParam(APPConst::isGoBt)) return SetRoalStatus(Pose::Move);
            // The first entry in haveBeenStalls switches the walk from Move_panzi to Move_meal.
            // The isGoBt check above comes first and overrides both.
            return SetRoalStatus(haveBeenStalls.empty() ? Pose::Move_panzi : Pose::Move_meal);
        default: {
            const bool isEmptyHanded = cpTag[CpTag::GotUpFor] == GotUpFor::Toilet || IsBoundForBar();
            return SetRoalStatus(isEmptyHanded ? Pose::Move : Pose::Move_meal);
        }
    }
}

void CustomerNor::FaceAnd(NormalRoleStatus status) {
    SetTurnByDir();
    SetRoalStatus(status);
}

// Picks the pose for somebody who has stopped walking. The flag passed to `stand` says whether
// they also turn to dirPos; without it they keep the facing they walked in with.
void CustomerNor::SetRoleStill() {
    const bool isAtHead = queueIndex == 0 || queueIndex == 1;
    const Pose shopping = IsBoundForBar() ? Pose::Breath : Pose::Breath_panzi;
    const auto stand = [this](Pose pose, bool faces) { faces ? FaceAnd(pose) : SetRoalStatus(pose); };
    switch (curState) {
        case NCSuatus::Other: return;
        case NCSuatus::RestArea: return SitOnBench();
        case NCSuatus::TrayMakeMeal:
        case NCSuatus::EnterDiningQuque:
        case NCSuatus::DiningQuque: return SetRoalStatus(Pose::Breath_meal);
        case NCSuatus::BuyFood:
            return stand(shopping,
                         lineIndex == StallLine::AtCounter || (lineIndex == StallLine::InQueue && IsBoundForBar()));
        case NCSuatus::HangOut:
            return stand(shopping, lineIndex == StallLine::InQueue || lineIndex == StallLine::AtCounter);
        case NCSuatus::Dining:
            // Here the customer has only reached the stop where DiningTip runs, not a seat, so
            // they stand.
            if (lineIndex == DiningLine::SecondFloor && isEnterStatus) return SetRoalStatus(Pose::Breath_meal);
            return FaceAnd(Pose::Sit);
        case NCSuatus::TakeMeal:
            // Places 0 and 1 both count as the head. Somebody at place 2, still joining the line
            // or already being served keeps their facing.
            return stand(Pose::Breath,
                         isAtHead && !isEnterStatus && lineIndex != kBeingServed && HasTag(CpTag::TakeMealLine));
        case NCSuatus::Enter:
            // The conditional splits the whole test: a tutorial customer turns only at
            // GuideArriving, while others must be in the queue and at its head.
            return stand(Pose::Breath,
                         isGuide ? lineIndex == EnterLine::GuideArriving : lineIndex == EnterLine::InQueue && isAtHead);
        case NCSuatus::GoWC:
            if (lineIndex == WcLine::Washbasin) return FaceAnd(Pose::clear);
            return stand(Pose::Breath, lineIndex == WcLine::IntoCubicle && cm->Gender() == 2);
        default: return SetRoalStatus(Pose::Breath);
    }
}

void CustomerNor::SitOnBench() {
    // The first of a split couple to sit down gets xxqTag at the end of this method. The second
    // finds that tag on the partner, which is how the two arrivals are told apart.
    if (isSingleCus && cp && cp->IsConParam(APPConst::xxqTag)) {
        // The late one: nobody sits, they go on together.
        isSingleCus = cp->isSingleCus = false;
        FaceAnd(Pose::Breath);
        Events().TriggerEvent(EventKey::RestAreaUpdate, Handle<CustomerNor>(this));
        isOnHandle = false;
        return;
    }
    FaceAnd(Pose::Sit);
    if (isSingleCus) return AddComParam(APPConst::xxqTag);
    // Sitting down at second 100 stores 90. Both partners get the same value, so the pair shares
    // one waiting time.
    timeTag = static_cast<float>(Time::Now()) - kBenchHeadStart;
    if (cp) cp->timeTag = timeTag;
}

}  // namespace customers
