#pragma once

#include "subbranch/rules/Subbranch.h"

#include <cstdint>
#include <functional>

namespace quorin {

class SubbranchUserData_City;

/// The diamonds that floors make: one cycle at a time while the flagship is watched, and continuously, on
/// manned floors, while the player is away. Everything lives in the saved records.
class SubbranchPlaceAwardUtility {
public:
    using City = SubbranchCity;
    /// A manned city makes at most this many seconds of income while the player is away.
    static constexpr std::int64_t kOfflineCapSeconds = 43200;

    /// Pays a floor's cycle, or the finished part of it; doubled by `rewardClaim`. True if it paid.
    static bool ClaimAward(City city, int index, bool rewardClaim, std::int64_t claimTimeStamps);

    /// The city was left more than the settings' `OfflineAwardSecond` ago.
    static bool GetIfAllowPopPlaceAward(City city);
    static std::int64_t GetOfflineFloorAwardLimit(City city);
    /// The manned floors' income since the player left, up to the cap.
    static std::int64_t GetCityFloorOfflineAward(City city, std::int64_t targetTime);
    /// Floors and held amount together up to the cap, plus the rival stores' diamonds.
    static std::int64_t GetTotalOfflineAwardAmount(City city, std::int64_t targetTime);
    /// `targetTime` 0 means now.
    static bool CheckCityOfflineAwardCanGet(City city, std::int64_t targetTime);

    /// Moves the floors' income into the held amount, and gives held plus the rival stores' share.
    static std::int64_t GetTotalOfflineAwardTipViewAmountAndReset(City city, std::int64_t targetTime);
    /// The same, keeping each floor's unfinished cycle; gives the floors' income alone.
    static std::int64_t GetCityOfflineAwardAllFloorAndReset(City city, std::int64_t claimTimeStamps);
    /// Restarts every manned floor at that time (a floor whose work is still under way keeps its start), and
    /// clears the held amount.
    static void SetCityOfflineAwardAllFloorInfo(City city, std::int64_t claimTimeStamps);
    /// Pays floors and held amount without a popup. True if it paid.
    static bool ClaimCityOfflineAwardAllFloor(City city, std::int64_t claimTimeStamps);
    /// Pays everything of a city from the map. Gives what it paid.
    static std::int64_t WordMapClaimTotalAward(City city, bool rewardClaim, std::int64_t targetTime);

    /// Gives what was paid, 0 if there was nothing.
    static std::int64_t ClaimEnemyPartStoreAward(City city, std::int64_t targetTime, bool isDouble);
    /// Empties the rival stores' store at that time. The caller saves.
    static void SetEnemyStoreAwardInfo(City city, std::int64_t targetTime);
    static void UpdateAllEnemyStoreBenifet(std::int64_t targetTime);

    /// The player leaves the city of the open flagship: counted only while a flagship window is open, so
    /// that quitting long after it was closed loses nothing.
    static void RecordOffline();
    static void RecordOffline(City city);

private:
    /// Walks the manned floors with their award records, from the ground up.
    static void ForEachMannedFloor(City city,
                                   const std::function<void(int, struct SubbranchStoreFrontAward&)>& visit);
    static std::int64_t FloorOfflineAward(City city, int floor, std::int64_t from, std::int64_t to,
                                          const SubbranchUserData_City& record);
    /// The manned floors' offline income up to `claimTimeStamps`, uncapped; each floor starts again there,
    /// keeping the part of its cycle that was under way.
    static std::int64_t TakeOfflineAwardKeepingCycles(City city, std::int64_t claimTimeStamps,
                                                      const SubbranchUserData_City& record);
};

} // namespace quorin
