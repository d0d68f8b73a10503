#pragma once

#include "core/base/BaseObserver.h"
#include "economy/goods/Goods.h"

#include <string_view>
#include <vector>

namespace quorin {

/// Keeps the lifetime totals of `InGameStatistics`, and saves each change at once.
class InGameStatisticsObserver final : public BaseObserver {
public:
    void Init();
    void Clear() override;

    /// The player has accepted a special customer's goods.
    static void OnClaimBringGoods(const std::vector<DefaultGoods>& goods);
    /// The player has claimed a match's awards, given here as they were paid.
    static void OnClaimMOBAGameGoods(std::string_view mobaID, const std::vector<DefaultGoods>& awards);

private:
    void UpdatePlayTime();
    void OnPickUp(const OnPickUpDropNodeArgs& args) const;
    void OnAdWatched(const std::string& adsName) const;

    /// The real time up to which play has been counted.
    double m_GameTimeTimerStart = 0;
};

} // namespace quorin
