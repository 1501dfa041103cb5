/*
 * Turns counts, levels and elapsed days into milestone events, with saved preferences as the
 * memory that spans restarts. Ads and online minutes are saved counters that send on an exact
 * match. Stars, power, tasks and retention instead check a saved flag named after the milestone.
 * Both paths look up their number in the tables below and send through QuorAnalysticMgr.
 */
#include "services/analytics/analystic_cola.h"

#include "engine/core/format.h"
#include "framework/numbers/time_help.h"
#include "framework/preferences/c_localize_data.h"
#include "services/analytics/quor_analystic_mgr.h"

namespace services {
namespace {

using enum AnalysticEvent;
using CLocalizeData::LoadData;
using CLocalizeData::SaveData;

constexpr std::string_view adNumTag = "EventAnalysticNum";
constexpr std::string_view OnLineTimeTag = "UserOnlineTime";
constexpr std::string_view RetentionTag = "UserRetenTion";
constexpr std::string_view CookPowerTag = "UserCookPower";
constexpr std::string_view GameStarTag = "UserGameStar";
constexpr std::string_view GameTaskTag = "UserGameTask";

/// The services know both spellings, each for its own events.
constexpr std::string_view kCountKey = "EmptyKey", kProgressKey = "EmptyKye";

struct Milestone {
    int number;
    AnalysticEvent event;
};
using Milestones = std::span<const Milestone>;

// The highest number must stay last in this table and in kMinutes, because CountOne takes the last
// entry as the end of counting.
constexpr Milestone kAds[] = {{1, AD1}, {3, AD3}, {5, AD5}, {10, AD10}, {15, AD15}, {20, AD20}};
constexpr Milestone kMinutes[] = {
    {2, OnlineGameTime2}, {5, OnlineGameTime5}, {7, OnlineGameTime7}, {15, OnlineGameTime15}, {30, OnlineGameTime30}};
constexpr Milestone kDays[] = {{1, RetentionTime1}, {2, RetentionTime2}, {3, RetentionTime3}};
// Highest first here and in kPower, because From sends the rest of the list: 100 gives star_one
// and star_half. In rising order it would report ratings not yet reached.
constexpr Milestone kStars[] = {{125, star_oneQuarter}, {100, star_one}, {50, star_half}};
constexpr Milestone kPower[] = {{500, cookPower500}, {400, cookPower400}, {300, cookPower300}, {240, cookPower240}};
constexpr Milestone kTasks[] = {{1, task1}, {5, task5}, {9, task9}, {18, task18}, {32, task32}};

void Note(std::string_view text) {
    LogInfo(fmt::format("ColaAnalystic==>{}", text));
}

/// The milestone of this number and those listed after it.
Milestones From(Milestones all, int number) {
    // Only an exact number matches. A rating of 120 finds nothing and gives an empty span.
    return {std::ranges::find(all, number, &Milestone::number), all.end()};
}

Milestones Only(Milestones all, int number) {
    const Milestones rest = From(all, number);
    return rest.empty() ? rest : rest.first(1);
}

void Send(Milestones milestones, std::string_view key) {
    for (const Milestone& milestone : milestones)
        QuorAnalysticMgr::Instance().SendEvent(milestone.event, key, "EmptyValue");
}

/// Only the first is flagged as sent.
void SendOnce(std::string_view tag, Milestones milestones, std::string_view key) {
    // An unlisted number ends here, before front() is used, which an empty span doesn't allow.
    if (milestones.empty()) return;
    // A power of 300 sends cookPower300 and cookPower240 but saves only "UserCookPower_300".
    const std::string flag = fmt::format("{}_{}", tag, milestones.front().number);
    if (LoadData<bool>(flag)) return;
    Send(milestones, key);
    SaveData(flag, true);
}

/// False once the count has passed its last milestone. `line` has the count for {0}.
bool CountOne(std::string_view tag, Milestones milestones, std::string_view line) {
    const int count = LoadData<int>(tag) + 1;
    Note(Format(line, count));
    // Returns before saving, so the stored count stays at the last milestone. The 21st ad makes
    // 21, the saved value remains 20, and later ads end here as well.
    if (count > milestones.back().number) return false;
    Send(Only(milestones, count), kCountKey);
    SaveData(tag, count);
    return true;
}

void CheckRetention() {
    const auto firstStart = LoadData<DateTime>(RetentionTag);
    Note(Format("开始处理用户留存事件，用户上次离开的时间是：{0}", firstStart.ToString()));
    const DateTime now = TimeHelp::GetNowTime();
    // The first check only stores the start time. It isn't overwritten later, so the days are
    // always counted from that first start.
    if (firstStart == DateTime()) return SaveData(RetentionTag, now);
    // Whole days only: 47 hours give 1 and send RetentionTime1. If the first check after the start
    // comes at 50 hours, the result is 2 and RetentionTime1 is not sent.
    const auto days = static_cast<int>((now.ticks - firstStart.ticks) / DateTime::kTicksPerDay);
    SendOnce(RetentionTag, Only(kDays, days), kCountKey);
}

}  // namespace

void AnalysticCola::SendADNumEvent() {
    CountOne(adNumTag, kAds, "开始处理广告次数事件，当前广告次数：{0}");
}

void AnalysticCola::HandleStarEvent(int starLev) {
    SendOnce(GameStarTag, From(kStars, starLev), kProgressKey);
}

void AnalysticCola::HandleCookPower(int powerValue) {
    SendOnce(CookPowerTag, From(kPower, powerValue), kProgressKey);
}

void AnalysticCola::HandleTaskEvent(int taskId) {
    SendOnce(GameTaskTag, Only(kTasks, taskId), kProgressKey);
}

void AnalysticCola::OnStart() {
    Run(CountMinutes());
    CheckRetention();
}

void AnalysticCola::OnFocus(bool focused) {
    if (!focused) return;
    Note("游戏获得焦点，开始处理留存事件");
    // Checked here too, so that a game resumed after days in the background needs no restart to
    // report them.
    CheckRetention();
}

Routine AnalysticCola::CountMinutes() {
    do {
        Note("开始处理用户在线时长事件");
        // The wait comes before the count, so a part of a minute is lost when the game closes. The
        // loop ends at minute 31, one past the last milestone.
        co_await RealSeconds(60);
    } while (CountOne(OnLineTimeTag, kMinutes, "用户当前在线时长：{0}"));
}

}  // namespace services
