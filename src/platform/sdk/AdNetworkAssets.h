#pragma once

#include "engine/data/Fields.h"

#include <string>
#include <vector>

// What each ad network needs to know about the game. A "CodeID" names one ad placement. The records go to
// the networks' SDKs as JSON, so the members keep the spelling that those expect.

namespace quorin {

struct AdmobAsset {
    std::string AdMobAppId;
    std::string BannerCodeID;
    std::string CubeCodeID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;

    FIELDS(AdMobAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID)
};

struct FBAdAsset {
    std::string BannerCodeID;
    std::string CubeCodeID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::vector<std::string> TestDeviceID;
    std::string GameName;
    std::string PackageName;

    FIELDS(BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID, TestDeviceID, GameName,
           PackageName)
};

struct GDTAdAsset {
    std::string AdAppId;
    std::string SplashCodeID;
    std::string BannerCodeID;
    std::string CubeCodeID;
    std::string NativeExpressID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::string GameName;
    std::string PackageName;

    FIELDS(AdAppId, SplashCodeID, BannerCodeID, CubeCodeID, NativeExpressID, InterteristalCodeID,
           RewardVideoCodeID, GameName, PackageName)
};

struct MTGAdAsset {
    std::string AdAppId;
    std::string AppKey;
    std::string BannerCodeID;
    std::string CubeCodeID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::string FullScreenVideoCodeID;
    std::string SplashCodeID;
    std::string GameName;
    std::string PackageName;

    FIELDS(AdAppId, AppKey, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
           FullScreenVideoCodeID, SplashCodeID, GameName, PackageName)
};

struct TanvADAsset {
    std::string UserId;
    std::string AdAppId;
    std::string AppKey;
    bool HaveInterteristalAd = false;
    bool HaveRecommendAd = false;
    std::string AdmobID;
    bool isCheckUmeng = true;
    std::string payTitle;
    std::string GameName;
    std::string PackageName;

    FIELDS(UserId, AdAppId, AppKey, HaveInterteristalAd, HaveRecommendAd, AdmobID, isCheckUmeng, payTitle,
           GameName, PackageName)
};

struct TTAdAsset {
    std::string AdAppId;
    std::string AppName;
    std::string BannerCodeID;
    std::string CubeCodeID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::string FullScreenVideoCodeID;
    std::string SplashCodeID;
    std::string FeedCodeID;
    std::string GameName;
    std::string PackageName;

    FIELDS(AdAppId, AppName, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
           FullScreenVideoCodeID, SplashCodeID, FeedCodeID, GameName, PackageName)
};

struct EngineAdAsset {
    std::string AdId;

    FIELDS(AdId)
};

struct VungleAdAsset {
    std::string AdId;
    std::string DefaultID;
    std::string RewardedID;

    FIELDS(AdId, DefaultID, RewardedID)
};

/// The mediation layer, which serves both platforms from one record.
struct MaxSdkAsset {
    std::string sdkKey;
    std::string adMobAndroidAppId;
    std::string BannerCodeID_Android;
    std::string InterteristalCodeID_Android;
    std::string RewardVideoCodeID_Android;
    std::string adMobIosAppId;
    std::string BannerCodeID_IOS;
    std::string InterteristalCodeID_IOS;
    std::string RewardVideoCodeID_IOS;

    FIELDS(sdkKey, adMobAndroidAppId, BannerCodeID_Android, InterteristalCodeID_Android,
           RewardVideoCodeID_Android, adMobIosAppId, BannerCodeID_IOS, InterteristalCodeID_IOS,
           RewardVideoCodeID_IOS)
};

} // namespace quorin
