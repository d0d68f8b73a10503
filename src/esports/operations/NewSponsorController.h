#pragma once

#include "characters/factories/SubbranchFactory.h"
#include "core/base/Singleton.h"
#include "core/enums/ESportsEnums.h"
#include "economy/goods/Goods.h"
#include "engine/base/Signal.h"

#include <optional>
#include <vector>

namespace quorin {

class DailySponsor;

/// The rules of the sponsors: the free claims of the day, the shared wait after an ordinary sponsor, and
/// the ordinary sponsors that stand between two exclusive ones. Everything is read from the day's record.
class NewSponsorController : public Singleton<NewSponsorController> {
public:
    /// The number shown under the free claims, whatever the day gives.
    static constexpr int kFreeCountShown = 3;
    static constexpr const char* kCDTimerKey = "NewSponsorModelNextCD";

    static int GetCurrentFreeCount();
    static void ReleaseFreeCount();
    static int GetFreeCountMax() { return kFreeCountShown; }
    /// Seconds; a started wait counts as running without trusted time.
    static int GetRecoverNextTimeRemain();
    static int GetSpSponsorNeedTimes();
    /// One more free ordinary sponsor today. Saved at once, so that a quit cannot lose it.
    static void AddFreeSponsorTimes();

    void SetIntoCD();
    /// Hears the end of the wait after `seconds`; a second call replaces the first.
    void ObserveCD(int seconds);
    void ClearCD();
    void CancelObserveCD();
    /// Counts a granted sponsor, starts the wait after an ordinary one, and saves.
    void SetSponsorClaimed(ESportsSponsorType type);

    /// Three draws by weight, duplicates kept.
    static std::vector<DefaultGoods> GetSponsorAwards(ESportsSponsorType type);
    /// Grants what was drawn, counts it and shows it. Refused for an ordinary sponsor during the wait.
    bool SetClaimSponsor(const std::vector<DefaultGoods>& goods, ESportsSponsorType type);
    /// The same, saved at once, leaving the showing to the reveal that comes after: a quit during the reveal
    /// keeps what the free claim or the advert paid for. Empty when refused.
    std::optional<GrantedAwards> ClaimSponsor(const std::vector<DefaultGoods>& goods,
                                              ESportsSponsorType type);

    /// When the wait ends, by its timer or by an advert.
    Signal<> onClearCD;

private:
    static DailySponsor& Record();
};

} // namespace quorin
