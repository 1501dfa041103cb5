#include <thread>

#include "engine/core/bytes.h"
#include "framework/panels/tip_panel.h"
#include "framework/panels/ui_mgr.h"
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
    void Launch(bool noFill = false) {
        StartIn("Workbench");
        Service<LocalAdSettings>().loadMilliseconds = 1;
        Service<LocalAdSettings>().noFill = noFill;
    }

    /// The module's thread keeps real time.
    static void Await(const std::function<bool()>& done) {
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
        return [this, who, main = std::this_thread::get_id()](bool watched) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            answers.push_back(who + (watched ? " yes" : " no"));
        };
    }

    LogCapture log;
    std::vector<std::string> answers;
};

TEST_F(Ads, OnlyAFinishedAdRewardsAndTheNewestRequestIsAnswered) {
    Launch();
    AwaitRewardAd();
    GoogleRewardAdMgr::Instance().Show(Note("early"));
    Tap("close_early");
    Await([&] { return log.Contains("HandleAdDismissedFullScreenContentEvent"); });
    Wait(2);
    AwaitRewardAd();

    GoogleRewardAdMgr::Instance().Show(Note("first"));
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
    GoogleRewardAdMgr::Instance().Show(Note("unloaded"));
    EXPECT_TRUE(UIMgr::IsShowing<TipPanel>());
    AwaitRewardAd();
    Wait(2);

    Service<LocalAdSettings>().failToShow = true;
    GoogleRewardAdMgr::Instance().Show(Note("broken"));
    Await([&] { return !answers.empty(); });
    EXPECT_THAT(answers, ElementsAre("broken no"));
}

TEST_F(Ads, AnInterstitialAnswersOnDismissalAndReloads) {
    Launch();
    GoogleInsertAdMgr::Instance().Show(Note("unloaded"));
    for (const char* round : {"one", "two"}) {
        Await([] { return GoogleInsertAdMgr::Instance().IsLoaded(); });
        GoogleInsertAdMgr::Instance().Show(Note(round));
        Tap("close_early");
        Await([&] { return !answers.empty() && answers.back().starts_with(round); });
    }
    EXPECT_THAT(answers, ElementsAre("one yes", "two yes"));
}

TEST_F(Ads, TheGameRunsOnWithAnyModuleAbsent) {
    using namespace module;
    for (const char* absent : {kAdsManager, kRewardAd, kInterstitial, kMobileAds, kFacebook, kFirebase, kUtils,
                               kAttribution, kCrashReporter}) {
        options.absentModules = {absent};
        Launch();
        Wait(0.2);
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
    EXPECT_TRUE(GetWorld().Find("GoogleInsertAdMgr"));
    GoogleInsertAdMgr::Instance().Show({});
    EXPECT_THAT(Faults(), testing::IsEmpty());
}

TEST_F(Ads, AnalyticsGoToABoundedFileInOrder) {
    Launch();
    Wait(0.1);
    for (int i = 0; i < 3000; ++i) QuorAnalysticMgr::Instance().SendEvent(AnalysticEvent::event_ad, "ad_id", "x");
    const std::string recorded = ReadTextFile(folder.path / "analytics.log");
    EXPECT_LT(recorded.size(), 130u << 10);
    EXPECT_THAT(recorded, testing::ContainsRegex("firebase event_ad ad_id=x\n[0-9]+ facebook event_ad ad_id=x\n$"));
}

}  // namespace
}  // namespace services
