/*
 * Turns a remark into a bubble, as words or as a picture, and may keep a worded one as a review.
 * SendCusEvaluate makes both choices: IsShowTxt and a percent roll settle the form, the bubble
 * goes out as an event, and StoreReview then gets some of the worded ones. RemarkText makes the
 * words, here and again when the review page draws a stored review.
 */
#include "scene/reviews/cus_evaluate.h"

#include "devtools/m_debug_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_common_util.h"
#include "framework/startup/game_mgr.h"
#include "scene/speech/bubble_panel.h"

namespace scene {
namespace {

constexpr int kBad = 0, kGood = 1;
constexpr int kAlways = 100;
constexpr int kSecondsBetweenTexts = 6;

struct RemarkTimes {
    /// When each remark was last let through.
    std::map<int, std::int64_t> evaContentTypeDic;
};

// Keeps the text references rather than finished words, so the review is put into words anew on
// display. `param` stays unset for a remark without gaps, and CommentItem::BindData tests for
// that.
void StoreReview(bool isGood, std::span<const int> text, const Speaker& speaker, const RemarkArguments& param) {
    const auto review = std::make_shared<CommentModel>();
    review->id = speaker.kind;
    review->index = speaker.look;
    review->content.assign(text.begin(), text.end());
    review->isGoodComment = isGood;
    if (!param.empty()) review->param.emplace(param.begin(), param.end());
    economy::Facilities().SetCommentData(review);
}

}  // namespace

std::string RemarkText(std::span<const int> reference, const RemarkArguments& param) {
    std::vector<std::string> words;
    for (const auto& argument : param) words.push_back(LanguageMgr::GetTranstion(argument));
    const std::vector<FormatArg> arguments(words.begin(), words.end());
    return UICommonUtil::GetTranstion(reference, arguments);
}

// Only a remark that gets through moves its time on, so refused tries don't lengthen the wait.
// Tried at seconds 0, 4 and 6, it passes at 0 and at 6.
bool LocalCommonUtil::IsShowTxt(int id) {
    const std::int64_t now = GameMgr::CurrentDateTime();
    const auto [last, isFirst] = Service<RemarkTimes>().evaContentTypeDic.try_emplace(id, now);
    if (!isFirst && now - last->second < kSecondsBetweenTexts) return false;
    last->second = now;
    return true;
}

void LocalCommonUtil::SendCusEvaluate(int type, std::span<const int> txtInts, const Speaker& cn, int id,
                                      const RemarkArguments& param, int collectRatio, int showTxtRatio) {
    // The throttle comes first, so that it also notes the remarks that are always text.
    const bool isText = (IsShowTxt(id) && UICommonUtil::IsFillConditByRotia(showTxtRatio)) || showTxtRatio == kAlways ||
                        devtools::Switches().ShowEvaTag;
    Events().TriggerEvent(EventKey::SendBubbleData,
                          BubbleData{.type = type,
                                     .txt = RemarkText(txtInts, param),
                                     .cs = cn.node,
                                     .contentType = isText ? BubbleData::kText : BubbleData::kPicture,
                                     .evaIndex = type == kBad ? 1 : 0});
    // A remark shown as a picture is not kept, whatever `collectRatio` says.
    if (isText && (collectRatio == kAlways || UICommonUtil::IsFillConditByRotia(collectRatio))) {
        StoreReview(type == kGood, txtInts, cn, param);
    }
}

}  // namespace scene
