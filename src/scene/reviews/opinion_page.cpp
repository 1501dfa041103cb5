/*
 * Fills the review page with its counts, the share of good reviews and the list. InitPage takes
 * the stored reviews into `datas`; the virtual list then asks UpdateItem for rows by index, and
 * CommentItem draws them. The speech switch works apart from this, through OpenComment.
 */
#include "scene/reviews/opinion_page.h"

#include "config/tables/customers.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/anim_tool.h"
#include "framework/panels/ui_mgr.h"
#include "scene/reviews/cus_evaluate.h"
#include "scene/speech/bubble_panel.h"

namespace scene {
namespace {

constexpr int kSheet = 16;
constexpr float kKnobTravel = 30;

}  // namespace

void CommentItem::Bind(Fields& fields) {
    BIND(icon, mainContent, toggle);
}

// `review.id` needs a row in the customer table, and `review.index` a place in that row's `asset`.
// Every part is set on each call, so a row that showed another review keeps nothing of it.
void CommentItem::BindData(const CommentModel& review) {
    const auto kind = config::CustomerNormal_DataBase::GetPropertyByID(review.id);
    icon->SetSprite(AssetMgr::Instance().LoadTexture("HeadIcon", kind->asset[review.index]));
    RemarkArguments arguments;
    if (review.param) arguments.assign(review.param->begin(), review.param->end());
    mainContent->SetText(RemarkText(review.content, arguments));
    toggle->SetOn(review.isGoodComment);
}

void OpinionPage::Bind(Fields& fields) {
    BIND(pageName, pageDesc, on, off, dialogue, num, redText, noContentText, goodRateText);
    BIND(red, blue, switchBtn, noContent, infinity);
}

void OpinionPage::OnWake() {
    switchBtn->onClick.Add(this, &OpinionPage::OpenComment);
    infinity->onRow.Add(this, &OpinionPage::UpdateItem);
}

void OpinionPage::InitPage() {
    ComText();
    const economy::UIPanelComMgr& facilities = economy::Facilities();
    const int good = facilities.GetGoodCommentNum(), bad = facilities.GetBadCommentNum();
    LogInfo(fmt::format("好评 {} 坏评价 {} 总评价{} ", good, bad, good + bad));
    num->SetText(std::to_string(facilities.GetTotalGoodCommentNum()));
    ShowRate(good, good + bad);

    // Comes before Init, as the rows it asks for are read from `datas`.
    datas = facilities.GetCommentModelList();
    infinity->Init(static_cast<int>(datas.size()), 1);
    noContent->SetActive(datas.empty());
}

void OpinionPage::ComText() {
    pageName->SetText(LanguageMgr::GetTranstion(kSheet, 1));
    pageDesc->SetText(LanguageMgr::GetTranstion(kSheet, 2));
    on->SetText("ON");
    off->SetText("OFF");
    dialogue->SetText(LanguageMgr::GetTranstion(kSheet, 3));
    goodRateText->SetText(LanguageMgr::GetTranstion(kSheet, 4) + "：");
    noContentText->SetText(fmt::format("{}\n<color=#736449><size=24>{}</size></color>",
                                       LanguageMgr::GetTranstion(kSheet, 9), LanguageMgr::GetTranstion(kSheet, 5)));
}

// Without reviews the bar is hidden, which also avoids a division by zero. With 2 good of 3, 200 /
// 3 gives 66, so the text shows 66 percent and `blue` fills 0.34. Rounding down keeps 199 of 200
// at 99, so 100 means no bad review at all.
void OpinionPage::ShowRate(int good, int total) {
    red->node->SetActive(total != 0);
    if (total == 0) return;
    // Whole percents, rounded down.
    const int percent = good * 100 / total;
    const float rate = static_cast<float>(percent) / 100;
    redText->SetText(FormatNumber(rate, "P0"));
    blue->SetFill(1 - rate);
}

void OpinionPage::UpdateItem(int index, Handle<Node> row) {
    row->Get<CommentItem>()->BindData(*datas.at(index));
}

// `isOpen` starts true, so the first press turns the speech off. While no bubble panel is found,
// the next press looks for it again.
void OpinionPage::OpenComment() {
    isOpen = !isOpen;
    AnimTool::Instance().DoUIMove(switchBtn->target->node, isOpen ? kKnobTravel : -kKnobTravel);
    if (!bbp) bbp = UIMgr::GetUI<BubblePanel>();
    if (bbp) bbp->SwitchBubble(isOpen);
}

}  // namespace scene
