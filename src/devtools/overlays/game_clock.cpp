/*
 * Holds the replaceable time zone and turns table stamps into times. The static functions work
 * with no instance by falling back on the device's zone, but a replaced zone needs Init to have
 * run. Table stamps are read as UTC+8 and shifted from there.
 */
#include "devtools/overlays/game_clock.h"

#include "engine/core/clock.h"
#include "engine/core/parse.h"

namespace devtools::VelmoGame {
namespace {

constexpr std::size_t kStampLength = 15;
constexpr double kTableTimezone = 8 * 3600;

// "20200101 120000" reads as 2020, 1, 1, 12, 0, 0. The character at index 8 is skipped whatever it
// is.
DateTime ReadStamp(std::string_view stamp) {
    const auto field = [&](std::size_t start, std::size_t length = 2) {
        int number = 0;
        Parse(stamp.substr(start, length), number);
        return number;
    };
    return DateTime::Of(field(0, 4), field(4), field(6), field(9), field(11), field(13));
}

}  // namespace

void GameClock::Init() {
    const Handle<Node> holder = Node::Create("GameClock");
    holder->MakePersistent();
    holder->Add<GameClock>();
}

void GameClock::OnWake() {
    instance = this;
    mTimezone = defaultTimezone();
    LogInfo(fmt::format("<color=green>GameClock> default time zone: {:.2f}</color>", mTimezone));
}

double GameClock::nowTS() {
    return DateTime::UtcNow().SecondsSince(utcStart());
}

double GameClock::defaultTimezone() {
    // The two clock readings are taken a moment apart, and rounding to whole seconds removes that
    // gap.
    return std::round(DateTime::Now().SecondsSince(DateTime::UtcNow()));
}

void GameClock::SetTimezone(double offset) {
    if (!instance) return;
    instance->mTimezone = offset;
    LogInfo(fmt::format("<color=green>GameClock> time zone updated: {:.2f}</color>", offset));
}

// Averages the leading positive entries and stops at the first that is not: 0.1, 0.3, 0 gives 0.2.
float GameClock::lag() {
    float sum = 0, count = 0;
    for (std::size_t i = 0; instance && i < instance->mLags.size() && instance->mLags[i] > 0; ++i, ++count) {
        sum += instance->mLags[i];
    }
    return count > 0 ? sum / count : 0;
}

DateTime GameClock::ParseTableTime(std::string_view timestr) {
    if (timestr.size() != kStampLength) Fail("invalid table time format: {}", timestr);
    // Noon in the table is 04:00 UTC, so a zone of 3600 gives 05:00.
    return ReadStamp(timestr).AddSeconds(timezone() - kTableTimezone);
}

double GameClock::ParseTableTimeToTS(std::string_view timestr) {
    // The result is in UTC, so the replaceable zone plays no part here.
    return timestr.size() == kStampLength ? ReadStamp(timestr).SecondsSince(utcStart()) - kTableTimezone : -1;
}

}  // namespace devtools::VelmoGame
