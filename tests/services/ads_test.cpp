/*
 * Exercises the advertisement and analytics services against local modules that answer from their
 * own thread. Tests launch the game, pump the world until a module's answer arrives, and compare
 * the answers that the callbacks noted, in order. Others take modules away one at a time, or put a
 * pipe where a record file belongs, to show that the game carries on. One plain test holds the
 * README to its wording about advertisements.
 */
#include <sys/stat.h>

#include <fcntl.h>
#include <future>
#include <thread>

#include "engine/core/bytes.h"
#include "engine/platform/device.h"
#include "framework/panels/tip_panel.h"
#include "framework/panels/ui_mgr.h"
#include "project_folder.h"
#include "services/ads/ad_services.h"
#include "services/ads/google_ads_client.h"
#include "services/analytics/quor_analystic_mgr.h"
#include "services/bridges/module_names.h"
#include "services/bridges/quor_android_utils.h"
#include "services/local/local_modules.h"
#include "support/play_test.h"

namespace services {
namespace {

using testing::ElementsAre;

class Ads : public drive::PlayTest {
protected:
    // A one-millisecond load keeps the waits short; noFill makes loads come back with nothing
    // until a test clears it.
    void Launch(bool noFill = false) {
        StartIn("Workbench");
        Service<LocalAdSettings>().loadMilliseconds = 1;
        Service<LocalAdSettings>().noFill = noFill;
    }

    /// The module's thread keeps real time.
    static void Await(const std::function<bool()>& done) {
        // Each pass sleeps a real millisecond and updates the world by zero, so answers are
        // delivered while game time stands still. Tests that need game time to pass call Wait as
        // well. After 10,000 passes, at least ten seconds, the test fails instead of hanging.
        for (int frame = 0; !done(); ++frame) {
            if (frame == 10'000) Fail("the module never answered");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            GetWorld().Update(0);
        }
    }
    static void AwaitRewardAd() {
        Await([] { return GoogleAdsClient::Instance().IsRewardLoaded().first; });
    }

    std::function<void(bool)> Note(std::string who) {
        // The thread id is captured when the test calls Note, so a callback run directly on the
        // module's thread fails the comparison.
        return [this, who, main = std::this_thread::get_id()](bool watched) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            answers.push_back(who + (watched ? " yes" : " no"));
        };
    }

    LogCapture log;
    std::vector<std::string> answers;
};

// A player waited in vain for the advertisement that the README promised; only the developer tools ever show one.
TEST(ReadMe, SaysThatARewardOfferedForAnAdvertisementComesAtOnce) {
    const std::string readme = ReadTextFile(std::filesystem::path(build::kProjectFolder) / "README.md");
    const auto begin = readme.find("## What it doesn't do");
    ASSERT_NE(begin, std::string::npos);
    // The search starts one past the heading so that it finds the next one. If there is no later
    // heading, the length becomes huge and substr stops at the end of the text.
    std::string section = readme.substr(begin, readme.find("\n## ", begin + 1) - begin);
    // A phrase may be wrapped over two lines, so line breaks become spaces before the search.
    std::ranges::replace(section, '\n', ' ');
    EXPECT_THAT(section, testing::HasSubstr("shows no advertisements"));
    EXPECT_THAT(section, testing::HasSubstr("yours as soon as you accept it"));
    EXPECT_THAT(section, testing::Not(testing::HasSubstr("placeholder")));
}

TEST_F(Ads, OnlyAFinishedAdRewardsAndTheNewestRequestIsAnswered) {
    Launch();
    AwaitRewardAd();
    GoogleRewardAdMgr::Instance().Show(Note("early"));
    // Closing early must call nothing back: "early" has to be absent from the answers compared at
    // the end.
    Tap("close_early");
    Await([&] { return log.Contains("HandleAdDismissedFullScreenContentEvent"); });
    Wait(2);
    AwaitRewardAd();

    GoogleRewardAdMgr::Instance().Show(Note("first"));
    // The second request takes the place of the first, which then gets no answer, not even a "no".
    GoogleRewardAdMgr::Instance().Show(Note("second"));
    Tap("finish");
    Await([&] { return !answers.empty(); });
    EXPECT_THAT(answers, ElementsAre("second yes"));
    EXPECT_FALSE(GetWorld().Find("AdPlaceholder"));
}

TEST_F(Ads, WithNothingLoadedARequestTipsAndRetriesAndAFailedShowSaysNo) {
    Launch(true);
    Await([&] { return log.Contains("HandleOnLoadRewardAdErrorEvent"); });
    Wait(0.1);
    Service<LocalAdSettings>().noFill = false;
    // With nothing loaded the player sees a tip, and the callback stays silent. The load awaited
    // next can succeed because noFill was cleared first.
    GoogleRewardAdMgr::Instance().Show(Note("unloaded"));
    EXPECT_TRUE(UIMgr::IsShowing<TipPanel>());
    AwaitRewardAd();
    Wait(2);

    // Here an ad is loaded but can't be shown, and unlike the unloaded request this one is
    // answered, with "no".
    Service<LocalAdSettings>().failToShow = true;
    GoogleRewardAdMgr::Instance().Show(Note("broken"));
    Await([&] { return !answers.empty(); });
    EXPECT_THAT(answers, ElementsAre("broken no"));
}

TEST_F(Ads, AnInterstitialAnswersOnDismissalAndReloads) {
    Launch();
    // This request comes before the wait for a load and must leave no answer behind.
    GoogleInsertAdMgr::Instance().Show(Note("unloaded"));
    for (const char* round : {"one", "two"}) {
        // In the second round this wait passes only if dismissing the first ad led to another
        // load.
        Await([] { return GoogleInsertAdMgr::Instance().IsLoaded(); });
        GoogleInsertAdMgr::Instance().Show(Note(round));
        // An early close still answers "yes" here, unlike the reward ad, because dismissal is all
        // that an interstitial waits for.
        Tap("close_early");
        Await([&] { return !answers.empty() && answers.back().starts_with(round); });
    }
    EXPECT_THAT(answers, ElementsAre("one yes", "two yes"));
}

TEST_F(Ads, TheGameRunsOnWithAnyModuleAbsent) {
    using namespace module;
    for (const char* absent : {kAdsManager, kRewardAd, kInterstitial, kMobileAds, kFacebook, kFirebase, kUtils,
                               kAttribution, kCrashReporter}) {
        // The option has to be set before Launch, since the start is what it affects.
        options.absentModules = {absent};
        Launch();
        Wait(0.2);
        // Empty callbacks are passed on purpose: showing an ad must cope with having nobody to
        // tell.
        GoogleRewardAdMgr::Instance().Show({});
        GoogleInsertAdMgr::Instance().Show({});
        QuorAnalysticMgr::Instance().SendEvent(AnalysticEvent::event_ad, "ad_id", "x");
        EXPECT_EQ(QuorAndroidUtils::Instance().GetLanguage().has_value(), absent != kUtils);
        Wait(0.2);
        EXPECT_THAT(Faults(), testing::IsEmpty()) << absent;
    }
}

TEST_F(Ads, TheInterstitialServiceIsMadeAtStartUpNotWhenTheModuleAnswers) {
    // Without the service's start-up module the answer never comes, so only start-up can have made it.
    options.absentModules = {module::kMobileAds};
    Launch();
    // The node is looked up before this test first calls Instance(), so that call can't be what
    // made it.
    EXPECT_TRUE(GetWorld().Find("GoogleInsertAdMgr"));
    GoogleInsertAdMgr::Instance().Show({});
    EXPECT_THAT(Faults(), testing::IsEmpty());
}

TEST_F(Ads, AnalyticsGoToABoundedFileInOrderOnceEachWithTheKeySpeltRight) {
    for (const char* absent : {"", module::kFirebase, module::kFacebook}) {
        SCOPED_TRACE(absent);
        // Each round starts without the last round's file, so the lines checked below come from
        // this launch.
        std::filesystem::remove(folder.path / "analytics.log");
        options.absentModules = {absent};
        Launch();
        Wait(0.1);
        for (int i = 0; i < 3000; ++i) {
            QuorAnalysticMgr::Instance().SendEvent(AnalysticEvent::event_ad, "ad_id", std::to_string(i));
        }
        QuorAnalysticMgr::Instance().SendEvent(AnalysticEvent::task5, "EmptyKye", "EmptyValue");
        const std::string recorded = ReadTextFile(folder.path / "analytics.log");
        // 130u << 10 is 133,120 bytes, the limit that the file must stay under after 3,001 events.
        EXPECT_LT(recorded.size(), 130u << 10);
        // The closing $ ties these lines to the end of the file, so a repeated, swapped or missing
        // final event breaks the match. The key sent as "EmptyKye" must be written as "EmptyKey".
        EXPECT_THAT(recorded, testing::ContainsRegex("[0-9]+ analytics event_ad ad_id=2998\n"
                                                     "[0-9]+ analytics event_ad ad_id=2999\n"
                                                     "[0-9]+ analytics task5 EmptyKey=EmptyValue\n$"));
    }
}

TEST_F(Ads, APipeWhereTheRecordsGoHoldsNothingUp) {
    Device::SetWritableFolder(folder.path);
    for (const char* name : {"analytics.log", "crashes.log"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = folder.path / name;
        // Opening a pipe for writing normally blocks until someone reads, so both cases matter: no
        // reader at all, and a reader that never takes anything out.
        for (const bool reading : {false, true}) {
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
            const int reader = reading ? ::open(file.c_str(), O_RDONLY | O_NONBLOCK) : -1;
            // The append runs on its own thread, so a blocked write shows up as a timeout after
            // five seconds and not as a stuck test.
            auto appended = std::async(std::launch::async, [&] { AppendToLocalFile(name, "a line"); });
            const bool returned = appended.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
            // Let a write that waits for a reader go.
            const int unblock = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
            appended.wait();
            EXPECT_TRUE(returned) << "reading " << reading;
            for (const int end : {reader, unblock}) {
                if (end >= 0) ::close(end);
            }
            // The pipe must go before the next round, because mkfifo fails on a name that exists.
            std::filesystem::remove(file);
        }
    }
}

}  // namespace
}  // namespace services
