#pragma once

#include <cstdint>

namespace quorin {

/// The base of trusted time. It starts from the device's clock, and is fixed for the rest of the process
/// once two independent sources agree. Read the time itself through `TrustedTime.h`.
class GetServerTime {
public:
    static void OnBeforeFirstScene() { DataStandardTime(); }
    /// Takes the provisional base and starts asking the sources. Only the first call does anything.
    static void DataStandardTime();
    /// Adopts an agreed time.
    static void SetGetTime(std::int64_t serverTime);

    /// The trusted time at which the program started, in Unix seconds; 0 before the start.
    static std::int64_t NTPServerTime();
    static bool IsGetServerTime();
    /// The player's zone, in seconds east of UTC.
    static int UTC_Offset();

    static bool HaveNetWork();
    /// The device's own clock, in Unix seconds.
    static std::int64_t LocalTime();
    /// Whole real seconds since the program started.
    static std::int64_t SecondsSinceStart();
};

} // namespace quorin
