#pragma once

#include "core/base/BaseObserver.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorin {

struct OnAppAFKArgs;

/// Port: the attacks on the player's place in the ladder while he is away.
class OfflineAttackSchedule {
public:
    virtual ~OfflineAttackSchedule() = default;

    virtual int GetMinAttackDelaySecond() const = 0;
};

/// Works out, when the player leaves the game, when each reminder to come back is due.
class LocalNotificationObserver final : public BaseObserver {
public:
    struct Reminder {
        /// The delay of a reminder that has nothing to wait for.
        static constexpr int kNever = -1;

        std::string_view id;
        /// Seconds from now.
        int delay;
    };

    void Init();
    void Clear() override;

    static std::vector<Reminder> GetReminders();
    /// Seconds until that local time, so many days from today; -1, with an error, if it is no time of day.
    static std::int64_t GetOrderTime(int offsetDay, int orderHour, int orderMin);

private:
    void OnAppAFK(const OnAppAFKArgs& args) const;
};

} // namespace quorin
