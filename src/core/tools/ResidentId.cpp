#include "core/tools/ResidentId.h"

#include <algorithm>
#include <array>

#include "core/text/Conversions.h"

namespace quorin::ResidentId {
namespace {

constexpr std::array kRegions = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                 44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};

std::chrono::year_month_day BirthDate(std::string_view id) {
    return std::chrono::year(ToInt(id.substr(6, 4))) / ToInt(id.substr(10, 2)) / ToInt(id.substr(12, 2));
}

/// ISO 7064, MOD 11-2.
char CheckCharacter(std::string_view digits) {
    constexpr std::array kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    constexpr std::string_view kByRemainder = "10X98765432";
    std::size_t sum = 0;
    for (std::size_t place = 0; place < kWeights.size(); ++place)
        sum += static_cast<std::size_t>((digits[place] - '0') * kWeights[place]);
    return kByRemainder[sum % kByRemainder.size()];
}

} // namespace

bool CheckChinaIDCardNumberFormat(std::string_view id) {
    if (id.size() != kLength)
        return false;
    const std::string_view digits = id.substr(0, kLength - 1);
    if (!std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return false;
    const std::chrono::year_month_day birth = BirthDate(id);
    return std::ranges::binary_search(kRegions, ToInt(id.substr(0, 2))) && birth.ok() &&
           birth.year() > std::chrono::year(0) &&
           CheckCharacter(digits) == (id.back() == 'x' ? 'X' : id.back());
}

int CalculateAge(std::string_view id, std::chrono::year_month_day today) {
    if (!CheckChinaIDCardNumberFormat(id))
        return 0;
    const std::chrono::year_month_day birth = BirthDate(id);
    const bool isBirthdayAhead = today.month() / today.day() < birth.month() / birth.day();
    return static_cast<int>((today.year() - birth.year()).count()) - (isBirthdayAhead ? 1 : 0);
}

} // namespace quorin::ResidentId
