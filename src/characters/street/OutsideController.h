#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Signal.h"

#include <cstdint>

namespace quorin {

struct HallOutsideCfg;

/// The flyers and the storefront.
class OutsideController : public Singleton<OutsideController> {
public:
    /// Takes in the flyers that have come due first.
    int GetFlyerCount();
    void ReleaseFlyer();
    void AddFlyerCountByAds();

    int GetFlyerRecoverMax() const;
    bool GetIfRecoverFull() const;
    /// Seconds until the next flyer.
    int GetRecoverNextTimeRemain() const;
    /// Seconds per flyer.
    std::int64_t GetRecoverCycle() const;
    const HallOutsideCfg* GetCurrentLevelConfig() const;

    void OpenOutView() const;

    Signal<> onFlyerCountChanged;
};

} // namespace quorin
