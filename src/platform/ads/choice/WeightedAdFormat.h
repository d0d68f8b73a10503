#pragma once

#include "platform/ads/choice/AdFormat.h"
#include "platform/ads/choice/AdRandomCtr.h"

namespace quorin {

/// The network of the last weighted pick, and how many picks in a row chose it.
struct LookCount {
    ADTYPE type = ADTYPE::A_Auto;
    int count = 0;
};

/// A full-screen format, whose network can also be drawn by the configured weights.
class WeightedAdFormat : public AdFormat {
public:
    using AdFormat::AdFormat;

    /// The weight of a network when the drawn one has played too often in a row.
    static int GetAdLoacWeight(ADTYPE type);

protected:
    struct LogWords {
        const char* format;
        const char* runLabel;
        const char* choiceLabel;
    };

    /// Draws among the ready networks; `A_Auto` when none of them has a weight.
    ADTYPE DrawNetwork(const AdWeights& weights, const LogWords& words);

    LookCount lookCount;

private:
    ADTYPE DrawExcluding(ADTYPE excluded) const;
};

/// Rewarded videos.
class AdReward final : public WeightedAdFormat {
public:
    using WeightedAdFormat::WeightedAdFormat;

    void ShowRewardAdConfig();

private:
    bool HasAd(AdBase& adapter) const override { return adapter.IsRewardAdReady(ADTYPE::A_Auto); }
    bool ShowOn(ADTYPE type) override;
    std::vector<ADTYPE> Order() const override;
};

/// Interstitials and full-screen videos, of which no two come within a few seconds.
class AdInterstitial final : public WeightedAdFormat {
public:
    using WeightedAdFormat::WeightedAdFormat;

    AdReadiness Query(ADTYPE type) const override;
    void ShowInterstitialAdConfig();

private:
    bool HasAd(AdBase& adapter) const override;
    bool ShowOn(ADTYPE type) override;
    std::vector<ADTYPE> Order() const override;

    int64_t lastPlayTime = 0;
};

} // namespace quorin
