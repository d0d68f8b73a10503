#pragma once

namespace quorin {

/// A count of in-game seconds, split into days and the time of day.
struct InGameTime {
    static constexpr int kSecondsPerMinute = 60;
    static constexpr int kSecondsPerHour = 3600;
    static constexpr int kSecondsPerDay = 86400;

    static constexpr InGameTime Convert(int totalSecond) {
        InGameTime time{.TotalSecond = totalSecond};
        time.FixData();
        return time;
    }

    constexpr int SecondOfDay() const { return TotalSecond % kSecondsPerDay; }
    constexpr InGameTime operator+(int second) const { return Convert(TotalSecond + second); }
    constexpr InGameTime operator-(int second) const { return Convert(TotalSecond - second); }
    constexpr bool operator==(const InGameTime&) const = default;

    /// Works the four parts out again from `TotalSecond`.
    constexpr void FixData() {
        Day = TotalSecond / kSecondsPerDay;
        Hour = SecondOfDay() / kSecondsPerHour;
        Minus = TotalSecond % kSecondsPerHour / kSecondsPerMinute;
        Second = TotalSecond % kSecondsPerMinute;
    }

    int Day = 0;
    int Hour = 0;
    /// The minute of the hour.
    int Minus = 0;
    int Second = 0;
    int TotalSecond = 0;
};

} // namespace quorin
