/*
 * Reads numbers from text by first taking off what `std::from_chars` does not accept, then
 * requiring it to use up all that remains. Failure travels as an empty optional and becomes the
 * caller's default only in the public functions.
 */
#include "core/text/Conversions.h"

#include "core/text/Strings.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace quorin {
namespace {

constexpr std::string_view kCurrencySign = "¤";

template <typename Number>
std::optional<Number> ReadWhole(std::string_view text) {
    // Text left over, as in "12a", and a value out of the type's range both give no result.
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

template <typename Integer>
std::optional<Integer> ReadInteger(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts a minus but no plus. The second test keeps "+-5" from turning into -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return ReadWhole<Integer>(text);
}

/// Takes the sign off `text`, wherever it stands, and returns it as 1 or -1.
float TakeSign(std::string_view& text) {
    // A sign inside the brackets is left in place, so `ToFloat` later refuses "(-5)".
    if (text.starts_with('(') && text.ends_with(')')) {
        text = text.substr(1, text.size() - 2);
        return -1;
    }
    // Takes off one sign at most: "-5-" becomes "5-", which is then refused.
    char sign = '+';
    if (text.starts_with('+') || text.starts_with('-')) {
        sign = text.front();
        text.remove_prefix(1);
    } else if (text.ends_with('+') || text.ends_with('-')) {
        sign = text.back();
        text.remove_suffix(1);
    }
    return sign == '-' ? -1.0f : 1.0f;
}

// The sign takes more than one byte in UTF-8, hence its `size()`. Trimming afterwards lets "¤ 5"
// through.
std::string_view WithoutCurrencySign(std::string_view text) {
    if (text.starts_with(kCurrencySign))
        text.remove_prefix(kCurrencySign.size());
    else if (text.ends_with(kCurrencySign))
        text.remove_suffix(kCurrencySign.size());
    return Trim(text);
}

// "1,234.5" becomes "1234.5". A comma after the point stays, so "1.2,3" is refused.
std::string WithoutGroupSeparators(std::string_view text) {
    const std::size_t wholeLength = std::min(text.find_first_of(".eE"), text.size());
    std::string digits(text.substr(0, wholeLength));
    std::erase(digits, ',');
    return digits.append(text.substr(wholeLength));
}

} // namespace

int ToInt(std::string_view text, int defaultValue) {
    // Only a single point is cut at; "1.2.3" goes on whole and gives the default. So does ".5",
    // since nothing is left before its point.
    if (std::ranges::count(text, '.') == 1)
        text = SubString(text, '.');
    return ReadInteger<int>(text).value_or(defaultValue);
}

std::int64_t ToLong(std::string_view text, std::int64_t defaultValue) {
    return TryToLong(text).value_or(defaultValue);
}

std::optional<std::int64_t> TryToLong(std::string_view text) {
    return ReadInteger<std::int64_t>(text);
}

float ToFloat(std::string_view text, float defaultValue) {
    text = Trim(text);
    // The number's sign has to come off before the currency sign, so "-¤5" is read but "¤-5" is
    // not.
    const float sign = TakeSign(text);
    text = WithoutCurrencySign(text);
    // Keeps out a second sign, and the "inf" and "nan" that from_chars would accept.
    if (text.find_first_of("0123456789.") != 0)
        return defaultValue;
    const auto value = ReadWhole<float>(WithoutGroupSeparators(text));
    return value ? sign * *value : defaultValue;
}

} // namespace quorin
