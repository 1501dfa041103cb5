// The names by which the bridges and the modules find each other.
#pragma once

namespace services::module {

// Identifiers given to NativeModules. Their spelling, odd parts included, must match the other
// side exactly, since the compiler can't check it.
inline constexpr const char* kAdsManager = "com.Tessavo.admobsdkmoudle.GoogleADSManager";
inline constexpr const char* kRewardAd = "com.Tessavo.admobsdkmoudle.EngineReward";
inline constexpr const char* kRewardCallback = "com.Tessavo.admobsdkmoudle.EngineRewardCallback";
inline constexpr const char* kInterstitial = "com.Tessavo.admobsdkmoudle.EngineInterstitial";
inline constexpr const char* kInterstitialCallback = "com.Tessavo.admobsdkmoudle.EngineInterstitialAdCallback";
// This class and the listener below belong to Google's mobile ads library, which fixes their
// names, so they can't be renamed along with the modules above.
inline constexpr const char* kMobileAds = "com.google.android.gms.ads.MobileAds";
inline constexpr const char* kAdsInitListener =
    "com.google.android.gms.ads.initialization.OnInitializationCompleteListener";
inline constexpr const char* kFacebook = "com.Tessavo.facebooksdkmoudle.FacebookSDKManager";
inline constexpr const char* kFirebase = "com.Tessavo.firebasesdkmoudle.FirebaseSDKManager";
inline constexpr const char* kUtils = "com.Tessavo.quorutilsmoudle.QuorUtils";
// Unlike the others, these two aren't Java class names. The attribution and crash bridges pass
// them to Bind.
inline constexpr const char* kAttribution = "Attribution";
inline constexpr const char* kCrashReporter = "CrashReporter";

}  // namespace services::module
