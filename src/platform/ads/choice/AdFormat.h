#pragma once

#include "platform/ads/networks/AdBase.h"

#include <span>
#include <vector>

namespace quorin {

/// The registered adapters, one per type, in the order of their registration.
using AdAdapters = std::vector<std::unique_ptr<AdBase>>;

struct AdReadiness {
    bool ready = false;
    /// Every ready network, each followed by a comma.
    std::string names;
};

/// Chooses the network that shows one format of ad.
class AdFormat {
public:
    explicit AdFormat(const AdAdapters& adapters) : m_Adapters(adapters) {}
    virtual ~AdFormat() = default;

    /// `A_Auto` and `A_Config` are ready when any network is.
    virtual AdReadiness Query(ADTYPE type) const;
    /// Shows on that network if it is ready, and otherwise on the first of `Order` that takes the ad.
    void Show(ADTYPE type);

protected:
    virtual bool HasAd(AdBase& adapter) const = 0;
    /// False when the network is missing or has no ad.
    virtual bool ShowOn(ADTYPE type) = 0;
    virtual std::vector<ADTYPE> Order() const = 0;

    AdBase* Registered(ADTYPE type) const;
    /// That network's adapter if it has an ad; for `A_Auto` and `A_Config`, the first that has one.
    AdBase* Pick(ADTYPE type) const;
    /// The preferred networks of the device's language, followed by every other registered one.
    std::vector<ADTYPE> LanguageOrder(std::vector<ADTYPE> chinese, std::vector<ADTYPE> other) const;
    static bool IsSimplifiedChinese();

private:
    const AdAdapters& m_Adapters;
};

} // namespace quorin
