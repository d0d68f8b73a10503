#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Singleton.h"
#include "core/dates/DateTimeExtension.h"
#include "engine/base/Callback.h"

namespace quorin {

/// The minors' rule: play from 20:00 to 20:59, on public holidays and on Fridays, Saturdays and Sundays
/// that are no working days. Once in use, it applies itself again whenever the game resumes.
class NonageChecker : public Singleton<NonageChecker> {
public:
    /// By the device's date. A missing or malformed ID number counts as a minor's.
    static bool IsMinor(std::string_view idNumber);
    /// `calendar` is the web service's reply. One that cannot be read allows no day.
    static bool IsPlayDay(const DateTime& now, std::string_view calendar);

    /// Runs `closeAction` if the player may play now, and otherwise shows the notice that ends the game.
    void Admit(Callback<> closeAction);

private:
    void OnSingletonInit() override;
    void OnApplicationPause(bool pause);
    /// The hour and the day, for a minor. No calendar is fetched outside the hour.
    void IsNotNonageTimeOpen(Callback<> closeAction);
    void FetchCalendar(std::int64_t now, Callback<> closeAction);
};

} // namespace quorin
