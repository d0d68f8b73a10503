/*
 * Adds play time, `kVIP` goods and watched ads to the saved lifetime totals, and reports certain
 * matches to the statistics service. Play time comes from a timer, pick-ups from an event and ads
 * from a signal, all hooked up in `Init` and released in `Clear`. The two claim methods are static
 * and called directly, so they use no state of the observer.
 */
#include "guide/observers/InGameStatisticsObserver.h"

#include "core/events/MEventCentre.h"
#include "core/timers/TimerManager.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/base/Clock.h"
#include "engine/base/Saturate.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/profile/InGameStatistics.h"

#include <array>
#include <utility>

namespace quorin {

namespace {

constexpr const char* kPlayTimeTimer = "InGameStatisticsObserver_PlayTime";
// In seconds. Play time enters the total in steps of this length, so what has passed since the
// last step is not in it yet.
constexpr float kPlayTimeInterval = 10;

// The member pointer names the total to raise, so one loop serves all three sources. Entries of 2
// and 3 `kVIP` add 5; a list without any changes and saves nothing.
void AddMembersAmong(const std::vector<DefaultGoods>& goods, std::int64_t InGameStatistics::* total) {
    InGameStatistics& statistics = GameDataManager::InGameStatistics();
    for (const DefaultGoods& entry : SumByGoodsID(goods)) {
        if (entry.goodsID == GoodsIDs::kVIP) {
            statistics.*total += entry.Count();
            statistics.SaveData();
        }
    }
}

void ReportMatchLevel(std::string_view mobaID) {
    using enum MStatisticsEnum::TalkingDataLevel;
    static constexpr std::array kLevels{
        std::pair{"match_1001", 获得县内比赛冠军}, std::pair{"match_1002", 获得市内比赛冠军},
        std::pair{"match_1003", 获得省内比赛冠军}, std::pair{"match_1004", 获得二级比赛冠军},
        std::pair{"match_1005", 获得一级比赛冠军}, std::pair{"match_1006", 获得洲际赛冠军},
        std::pair{"match_1007", 获得世界杯冠军},
    };
    // A match that is not in the table reports nothing.
    for (const auto& [match, level] : kLevels) {
        if (match == mobaID)
            MStatistics::OnLevel(level);
    }
}

} // namespace

void InGameStatisticsObserver::Init() {
    // Must be set before the first tick, which would otherwise count from 0 and add the clock's
    // whole reading to the play time.
    m_GameTimeTimerStart = App::Get<Clock>().MonotonicSeconds();
    TimerManager::Instance().AddTimerRepeat(kPlayTimeTimer, kPlayTimeInterval,
                                            {this, &InGameStatisticsObserver::UpdatePlayTime});
    MEventCentre::AddListener(MEventType::OnPickUpDropNode, this, &InGameStatisticsObserver::OnPickUp);
    AdsPlayManager::Reward().onAdsComplete.Add(this, &InGameStatisticsObserver::OnAdWatched);
}

void InGameStatisticsObserver::Clear() {
    TimerManager::Instance().BreakTimer(kPlayTimeTimer);
    MEventCentre::RemoveListener(this);
    // This signal does not belong to `MEventCentre`, so it needs a removal of its own.
    AdsPlayManager::Reward().onAdsComplete.RemoveAllOf(this);
}

void InGameStatisticsObserver::OnClaimBringGoods(const std::vector<DefaultGoods>& goods) {
    AddMembersAmong(goods, &InGameStatistics::claimVipBySpCus);
}

void InGameStatisticsObserver::OnClaimMOBAGameGoods(std::string_view mobaID,
                                                    const std::vector<DefaultGoods>& awards) {
    // The goods are counted for any match, whether or not the table has a level for it.
    AddMembersAmong(awards, &InGameStatistics::claimVipByESportsMatch);
    ReportMatchLevel(mobaID);
}

void InGameStatisticsObserver::UpdatePlayTime() {
    const double now = App::Get<Clock>().MonotonicSeconds();
    InGameStatistics& statistics = GameDataManager::InGameStatistics();
    // The exchange moves the mark to now and yields the old one, so no stretch is counted twice or
    // skipped: from a mark of 100, ticks at 110 and 121 add 10 and 11. The monotonic clock keeps
    // changes of the system time out of the total.
    statistics.onLineTimeTotal += static_cast<float>(now - std::exchange(m_GameTimeTimerStart, now));
    statistics.SaveData();
}

void InGameStatisticsObserver::OnPickUp(const OnPickUpDropNodeArgs& args) const {
    // The single pick-up is wrapped in a list to go through the same counting as the claims.
    AddMembersAmong({args.goods}, &InGameStatistics::pickVipInHall);
}

void InGameStatisticsObserver::OnAdWatched(const std::string& /*adsName*/) const {
    InGameStatistics& statistics = GameDataManager::InGameStatistics();
    // At the largest value the count stays there instead of overflowing.
    statistics.watchAdsCount = SaturatingAdd(statistics.watchAdsCount, 1);
    statistics.SaveData();
}

} // namespace quorin
