#pragma once

#include "engine/data/Fields.h"

#include <string>

// What each store's own SDK needs to know about the game. A "CodeID" names one ad placement.

namespace quorin {

struct XiaoMiAsset {
    std::string AppId;
    std::string AppKey;
    std::string AppName;
    std::string AdAppId;
    std::string BannerCodeID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::string SplashCodeID;

    FIELDS(AppId, AppKey, AppName, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID,
           SplashCodeID)
};

struct M233Asset {
    std::string AdAppId;
    std::string InterteristalCodeID = "100000001";
    std::string RewardVideoCodeID = "100000002";
    std::string FullScreenVideoCodeID = "100000003";

    FIELDS(AdAppId, InterteristalCodeID, RewardVideoCodeID, FullScreenVideoCodeID)
};

struct M4399Asset {
    std::string AdAppId;
    std::string BannerCodeID;
    std::string CubeCodeID;
    std::string InterteristalCodeID;
    std::string InterteristalCodeID2;
    std::string RewardVideoCodeID;
    std::string SplashCodeID;
    std::string FullScreenVideoCodeID;

    FIELDS(AdAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
           SplashCodeID, FullScreenVideoCodeID)
};

struct OppoAsset {
    std::string AppKey;
    std::string AppSecret;
    std::string AdAppId;
    std::string BannerCodeID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::string SplashCodeID;

    FIELDS(AppKey, AppSecret, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID)
};

struct VivoAsset {
    std::string UnionAppId;
    std::string AdAppId;
    std::string BannerCodeID;
    std::string InterteristalCodeID;
    std::string InterteristalCodeID2;
    std::string RewardVideoCodeID;
    std::string SplashCodeID;

    FIELDS(UnionAppId, AdAppId, BannerCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
           SplashCodeID)
};

/// The privacy and terms pages of each publisher.
struct PrivacyUrlAsset {
    std::string morvane_cn_privacy = "https://cn.morvane.example/privacy_cn.html";
    std::string morvane_cn_terms = "https://cn.morvane.example/terms_cn.html";
    std::string morvane_en_privacy = "https://morvane.example/privacy.html";
    std::string morvane_en_terms = "https://morvane.example/terms.html";
    std::string partnera_privacy = "https://partner.example/partnera/privacy_cn.html";
    std::string partnera_terms = "https://partner.example/partnera/terms_cn.html";
    std::string partnerb_privacy = "https://partner.example/partnerb/privacy_cn.html";
    std::string partnerb_terms = "https://partner.example/partnerb/terms_cn.html";

    FIELDS(morvane_cn_privacy, morvane_cn_terms, morvane_en_privacy, morvane_en_terms, partnera_privacy,
           partnera_terms, partnerb_privacy, partnerb_terms)
};

} // namespace quorin
