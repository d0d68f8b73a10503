/*
 * Shortens a number by counting and cutting its digits as text, so it can be longer than any
 * integer type holds. `ToBigNumStr` then passes the result on to be put into the form of the
 * language.
 */
#include "core/text/BigNumTool.h"

#include "core/language/NumberForms.h"
#include "engine/base/Format.h"

#include <array>

namespace quorin {

std::string BigNumTool::GetValue(std::string_view digits) {
    constexpr std::size_t kDigitsPerUnit = 3;
    constexpr std::array kUnits{"K", "M", "B", "T", "Q", "Aa", "Ab", "Ac", "Ad", "Ae"};

    if (digits.find('-') != std::string_view::npos)
        return "0";
    if (digits.size() <= kDigitsPerUnit)
        return std::string(digits);
    // Taking off 1 keeps a full leading group: "123456" drops one group and gives "123.4K", "1000"
    // gives "1.0K". The empty text has already returned, so the subtraction cannot wrap.
    const std::size_t droppedGroups = (digits.size() - 1) / kDigitsPerUnit;
    if (droppedGroups > kUnits.size())
        return {};
    const std::size_t kept = digits.size() - droppedGroups * kDigitsPerUnit;
    return Format("{0}.{1}{2}", digits.substr(0, kept), digits.substr(kept, 1), kUnits[droppedGroups - 1]);
}

std::string ToBigNumStr(std::string_view digits) {
    return ShownBigNumber(BigNumTool::GetValue(digits));
}

std::string ToBigNumStr(std::int64_t count) {
    return ToBigNumStr(std::to_string(count));
}

} // namespace quorin
