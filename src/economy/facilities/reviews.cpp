// UIPanelComMgr's reviews, and the flow of customers that follows from them.
#include "config/app_const.h"
#include "config/tables/activities.h"
#include "config/tables/customers.h"
#include "config/tables/offers.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "framework/base/event_manager.h"
#include "services/offers/ad_spot_event_data.h"
#include "services/offers/publicize_mgr.h"

namespace economy {

using namespace config;

namespace {

// Limits only the list handed out; the counts cover all the reviews kept.
constexpr std::ptrdiff_t kReviewsListed = 20;
constexpr int kFlowGift = 1;

void OfferFirstCarnival() {
    constexpr int kCarnival = services::Activity::kCarnival;
    const int seconds = ActivityEvent_DataBase::GetPropertyByID(kCarnival)->Duration;
    Events().TriggerEvent(EventKey::AdActivityEvent, services::AdSpotEventData{kCarnival, seconds});
}

}  // namespace

// Puts the newest review first and, past maxCommentNum, drops the oldest and takes it off its
// count. So goodComment and badComment follow the reviews kept, while goodCommentCount is a
// running total that is not lowered here.
void UIPanelComMgr::SetCommentData(const std::shared_ptr<CommentModel>& comment) {
    if (comment->isGoodComment) {
        AddGoodCommentNum(1);
    } else {
        ++commentData->badComment;
    }
    RecordList<CommentModel>& kept = commentData->comments;
    kept.insert(kept.begin(), comment);
    if (std::ssize(kept) <= APPConst::maxCommentNum) return;
    // Must come before pop_back, since it reads the review about to go.
    --(kept.back()->isGoodComment ? commentData->goodComment : commentData->badComment);
    kept.pop_back();
}

void UIPanelComMgr::AddGoodCommentNum(int num) {
    commentData->goodCommentCount += num;
    commentData->goodComment += num;
    // Equality ties the offer to the moment the total lands on the configured number, so later
    // reviews don't repeat it.
    if (commentData->goodCommentCount == AppConst().comIntParam1[2]) OfferFirstCarnival();
}

RecordList<CommentModel> UIPanelComMgr::GetCommentModelList() const {
    const RecordList<CommentModel>& kept = commentData->comments;
    return {kept.begin(), kept.begin() + std::min(std::ssize(kept), kReviewsListed)};
}

int UIPanelComMgr::GetGoodCommentRate() const {
    const int all = GetGoodCommentNum() + GetBadCommentNum();
    // Rounds down, so 2 good out of 3 gives 66. -1 means no reviews yet, as opposed to 0 for all
    // bad.
    return all > 0 ? GetGoodCommentNum() * 100 / all : -1;
}

int UIPanelComMgr::RidershipFactor() const {
    const int rate = GetGoodCommentRate();
    const auto& bands = CustomerFlowFactor_DataBase::All();
    if (rate < 0 || bands.empty()) return 0;
    // A perfect rate takes the last band wherever that band ends.
    if (rate >= 100) return bands.back().factor;
    for (const auto& band : bands) {
        if (band.range[1] < rate) continue;
        // With bands 20 to 40 and 50 to 70, a rate of 10 takes the first band's factor, 45 falls
        // in the gap and gives 0, and 55 takes the second. A rate of 80 passes them all and also
        // gives 0.
        const bool isInGap = &band != &bands.front() && rate < band.range[0];
        return isInGap ? 0 : band.factor;
    }
    return 0;
}

float UIPanelComMgr::GetCountRate() const {
    return static_cast<float>(RidershipFactor()) / 100 + GiftBag_DataBase::GetPropertyByID(kFlowGift)->Reward +
           services::PublicizeMgr::Instance().GetAddFlowRatio();
}

}  // namespace economy
