#pragma once

#include "platform/ads/choice/AdFormat.h"

namespace quorin {

/// The formats that stay on the screen beside the game. They go to a ready network at random.
class AdBanner final : public AdFormat {
public:
    /// What tells the three formats apart.
    struct Kind {
        bool (AdBase::*isReady)(ADTYPE);
        void (AdBase::*show)(ADTYPE);
        const char* logName;
    };

    static constexpr Kind kStrip{&AdBase::IsBannerReady, &AdBase::ShowBannerAd, " Banner"};
    static constexpr Kind kCube{&AdBase::IsCubeReady, &AdBase::ShowClueAd, "中间方形 Banner"};
    static constexpr Kind kExpressFeed{&AdBase::IsExpressFeedReady, &AdBase::ShowExpressFeedAd, "信息流广告"};

    AdBanner(const AdAdapters& adapters, const Kind& kind) : AdFormat(adapters), m_Kind(kind) {}

private:
    bool HasAd(AdBase& adapter) const override { return (adapter.*m_Kind.isReady)(ADTYPE::A_Auto); }
    bool ShowOn(ADTYPE type) override;
    std::vector<ADTYPE> Order() const override;

    Kind m_Kind;
};

} // namespace quorin
