#pragma once

#include <chrono>
#include <string_view>

/// The 18-character resident ID number of GB 11643-1999: region, date of birth, serial, check character.
namespace quorin::ResidentId {

inline constexpr std::size_t kLength = 18;

/// Whether the region exists, the date is in the calendar and the check character fits.
bool CheckChinaIDCardNumberFormat(std::string_view id);

/// The holder's age in whole years; 0 for a malformed number.
int CalculateAge(std::string_view id, std::chrono::year_month_day today);

} // namespace quorin::ResidentId
