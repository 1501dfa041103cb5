/*
 * Sends remarks for one made-up customer and checks which come out as text, which are stored and
 * how the review page shows them. The fixture listens for bubble events and keeps the latest in
 * last, so the tests compare the stored counts and the page with what the customer was told to
 * say.
 */
#include "drive/game_commands.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "framework/base/event_manager.h"
#include "framework/panels/ui_mgr.h"
#include "scene/reviews/cus_evaluate.h"
#include "scene/reviews/opinion_collection.h"
#include "scene/speech/bubble_panel.h"
#include "support/play_test.h"

namespace scene {
namespace {

constexpr int kBad = 0, kGood = 1;

class ReviewsTest : public drive::PlayTest {
protected:
    ReviewsTest() {
        Start();
        Do("skip-tutorial");
        drive::WaitForChapter(Player());
        customer = Node::Create("customer");
        Events().RegisterEvent(EventKey::SendBubbleData, customer, [this](const Payload& payload) {
            // Events for other customers are dropped, since the running restaurant shares this
            // event key. Remark reads last straight after sending, so the event has to be
            // delivered within the call.
            if (const auto& remark = std::any_cast<const BubbleData&>(payload); remark.cs == customer) last = remark;
        });
    }

    /// True if it came out as text.
    bool Remark(int id, int type, int collectRatio, int showTxtRatio) {
        // "Needs Lv.{0}" and "Reviews": any text with a gap will do.
        LocalCommonUtil::SendCusEvaluate(type, std::array{11, 14}, {customer, 1, 2}, id, {{15, 9}}, collectRatio,
                                         showTxtRatio);
        return last.contentType == BubbleData::kText;
    }
    static std::size_t Stored() { return economy::Facilities().GetCommentModelList().size(); }
    static std::string TextOf(const std::string& name) { return Find(name)->Get<Text>()->GetText(); }

    Handle<Node> customer;
    BubbleData last;
};

TEST_F(ReviewsTest, ARemarkIsTextOnceInSixSecondsAndOnlyTextIsStored) {
    constexpr int kSurelyUnlessThrottled = 101;
    EXPECT_TRUE(Remark(7, kGood, 0, 100));
    EXPECT_EQ(Stored(), 0u);
    // Id 7 has just spoken as text, so this one is held back; although its collect ratio is 100,
    // nothing is stored.
    EXPECT_FALSE(Remark(7, kBad, 100, kSurelyUnlessThrottled));
    EXPECT_EQ(last.evaIndex, 1);
    EXPECT_EQ(Stored(), 0u);

    // No time has passed since the refusal: a ratio of exactly 100 gets its text even inside the
    // six seconds, while 101 has to wait them out.
    EXPECT_TRUE(Remark(7, kGood, 100, 100));
    // The wait is counted by id, so 8 may speak at once. Type 2 is counted as a bad comment; the
    // bad remark held back above is not.
    EXPECT_TRUE(Remark(8, 2, 100, kSurelyUnlessThrottled));
    EXPECT_EQ(Stored(), 2u);
    EXPECT_EQ(economy::Facilities().GetBadCommentNum(), 1);
    Wait(7);
    EXPECT_TRUE(Remark(7, kGood, 0, kSurelyUnlessThrottled));
}

TEST_F(ReviewsTest, ThePageListsReviewsAndSwitchesTheChatterOff) {
    UIMgr::ShowPanel<OpinionCollection>(OpinionCollectionData{.pageIndex = OpinionCollectionData::kReviews});
    EXPECT_TRUE(Find("noContent")->IsActiveInTree());
    Tap("OpinionCollection/window/sheet/close_btn");
    Wait(1);

    // The bad remark goes last because the newest review is expected in row0, with its bad toggle
    // showing.
    for (const int type : {kGood, kGood, kGood, kBad}) Remark(1, type, 100, 100);
    Tap("Data_btn");
    EXPECT_FALSE(Find("noContent")->IsActiveInTree());
    EXPECT_EQ(TextOf("num"), "53");
    // Three good remarks out of four would read 75%, so the page's figures cover more than the
    // reviews sent here.
    EXPECT_EQ(TextOf("redText"), FormatNumber(0.98f, "P0"));
    EXPECT_EQ(TextOf("row0/mainContent"), last.txt);
    EXPECT_NE(last.txt.find("Reviews"), std::string::npos);
    EXPECT_TRUE(IsShowing("row0/toggle/bad"));

    Tap("switchBtn");
    EXPECT_FALSE(UIMgr::GetUI<BubblePanel>()->isShow);
}

}  // namespace
}  // namespace scene
