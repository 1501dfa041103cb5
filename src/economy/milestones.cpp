/*
 * Turns progress in one chapter into analytics events. Stalls and areas are reported by their
 * place in a fixed list, and ids outside it are ignored. Stars and power are compared with the
 * marks kept in the player's record: each step crossed since the last mark sends one event, and
 * the new mark is stored so that the step isn't sent again. Those two also pass the wallet's
 * figures to a separate set of milestones, whether or not a step was crossed.
 */
#include "economy/milestones.h"

#include "economy/builds/build_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/panels/ui_common_util.h"
#include "framework/save/player_data_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/analytics/analystic_cola.h"
#include "services/analytics/quor_analystic_mgr.h"

namespace economy {

using namespace APPConst;
using services::AnalysticCola;
using services::AnalysticEvent;

namespace {

constexpr int kReportedChapter = 1;
// The reports write a number of tens followed by a literal 0, so both steps have to remain
// multiples of 10.
constexpr int kStarStep = 10;
constexpr int kPowerStep = 50;

/// A stall's or an area's number in the reports is its place here, from 1.
constexpr std::array kBooths{kcId, slId, hbId, tgId, hxtId, ssId, qklId, psId, ggjId, ttgId, zzbqlId, kfId};
// Add new areas at the end: an insertion would shift the numbers of those after it.
constexpr std::array kAreas{ptAreaId, ckAreaId, kejAreaId, wcAreaId, btAreaId, eLAreaId, ltAreaId};
/// The first booths have an event of their own as well.
constexpr std::array kBoothEvents{AnalysticEvent::UnlockHotdog, AnalysticEvent::UnlockSalad,
                                  AnalysticEvent::UnlockBigMac, AnalysticEvent::UnlockCandy,
                                  AnalysticEvent::UnlockSeafood};

bool IsReported() {
    return PlayerDataMgr::Record().curChapterID == kReportedChapter;
}

bool IsReportedByNow() {
    return IsReported() && screens::GuideMgr::Instance().IsEndGuide();
}

/// 0 if it isn't listed.
std::size_t NumberIn(std::span<const int> ids, int id) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? 0 : found - ids.begin() + 1;
}

void Send(AnalysticEvent event, const std::string& key, const std::string& value) {
    services::QuorAnalysticMgr::Instance().SendEvent(event, key, value);
}

// Only the first milestone in list order that the rating reaches is handed on, so the order of
// that list decides which one it is. Milestones are in hundredths: 350 means a rating of 3.5.
void ReportRating(PlayerData& record) {
    const float rating = Wallet().StarNum();
    const auto reached = std::ranges::find_if(AnalysticCola::kStarMilestones,
                                              [=](int hundredths) { return rating >= hundredths / 100.f; });
    if (reached != AnalysticCola::kStarMilestones.end()) AnalysticCola::Instance().HandleStarEvent(*reached);

    // With 2 saved, a rating of 2.9 stops here, while 3.2 goes on, is stored as 3 and sent as
    // star_1_3. Storing the whole number makes the next rise count from 3 and not from 3.2.
    if (rating - record.starLevelNum <= 0.99f) return;
    const int whole = Saturate<int>(rating);
    record.starLevelNum = static_cast<float>(whole);
    Send(AnalysticEvent::event_starLevel, "star_lv", fmt::format("star_{}_{}", kReportedChapter, whole));
}

}  // namespace

void ReportStallBuilt(int id) {
    const std::size_t number = NumberIn(kBooths, id);
    if (!IsReported() || number == 0) return;
    // The events pair with the first booths by place: tgId is fourth, so it sends UnlockCandy and
    // then booth_1_4, while ssId, the sixth, sends only booth_1_6. Number 0 has already returned,
    // so the index can't wrap.
    if (number <= kBoothEvents.size()) Send(kBoothEvents[number - 1], "EmptyKey", "EmptyValue");
    Send(AnalysticEvent::event_booth, "booth_num", fmt::format("booth_1_{}", number));
}

void ReportAreaOpened(int areaId) {
    const std::size_t number = NumberIn(kAreas, areaId);
    if (IsReported() && number != 0) Send(AnalysticEvent::event_area, "area_num", fmt::format("area_1_{}", number));
}

void ReportStarsGained() {
    if (!IsReportedByNow()) return;
    PlayerData& record = PlayerDataMgr::Record();
    ReportRating(record);

    const int stars = UICommonUtil::RemoveRemainder(Wallet().GetItemNum(CurrencyType::Star).ToInt(), kStarStep);
    const int before = UICommonUtil::RemoveRemainder(record.starNum, kStarStep);
    record.initNum = UICommonUtil::RemoveRemainder(record.initNum, kStarStep);
    // Without a new step, or from the maximum on, the saved mark stays as it is and nothing is
    // sent.
    if (stars <= before || stars >= Wallet().GetMaxStarNum()) return;
    record.starNum = stars;
    // A jump over several steps sends them one by one, counted from `initNum`. From 20 to 40 with
    // an `initNum` of 10, the loop passes 30 and 40 and sends glory_1_20 and glory_1_30.
    for (int passed = before + kStarStep; passed <= stars; passed += kStarStep) {
        const int tens = (passed - record.initNum) / 10;
        Send(AnalysticEvent::event_glory, "glory_lv", fmt::format("glory_{}_{}0", kReportedChapter, tens));
    }
}

void ReportPowerGained() {
    if (!IsReportedByNow()) return;
    // The milestones go by the whole budget, the steps below by the amount of Bottle in the
    // wallet.
    const int budget = Wallet().GetMaxPower();
    const auto reached =
        std::ranges::find_if(AnalysticCola::kPowerMilestones, [=](int mark) { return budget >= mark; });
    if (reached != AnalysticCola::kPowerMilestones.end()) AnalysticCola::Instance().HandleCookPower(*reached);

    PlayerData& record = PlayerDataMgr::Record();
    const int power = UICommonUtil::RemoveRemainder(Wallet().GetItemNum(CurrencyType::Bottle).ToInt(), kPowerStep);
    const int before = UICommonUtil::RemoveRemainder(record.RBIPower, kPowerStep);
    const int atStart = UICommonUtil::RemoveRemainder(record.initPower, kPowerStep);
    // The mark never falls, so power that drops and comes back isn't reported twice. From 100 to
    // 200 with a start of 50, the loop sends cookPower_1_100 and cookPower_1_150.
    record.RBIPower = std::max(power, before);
    for (int passed = before + kPowerStep; passed <= power; passed += kPowerStep) {
        const int tens = (passed - atStart) / 10;
        Send(AnalysticEvent::event_cookPower, "cookPower_num", fmt::format("cookPower_{}_{}0", kReportedChapter, tens));
    }
}

}  // namespace economy
