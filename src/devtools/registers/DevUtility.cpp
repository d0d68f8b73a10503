/*
 * Converts settings values to text and typed text back to values, with overloads chosen by the
 * value's type. The first argument of the readers mostly serves that choice; only the list reader
 * looks at its content, for the length. Every reader works on a temporary and writes its result on
 * success alone, so a refused input leaves the caller's value untouched.
 */
#include "devtools/registers/DevUtility.h"

#include "engine/base/Log.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace quorin {
namespace {

/// The whole text as a number of this type, or nothing.
template <class T>
bool ParseWhole(std::string_view input, T& out) {
    // from_chars ignores the locale and skips no leading spaces. "12" passes; "12abc" stops before
    // the end and fails, as do " 12", an empty text and a number too large for the type.
    T value{};
    const char* end = input.data() + input.size();
    const auto [rest, error] = std::from_chars(input.data(), end, value);
    if (input.empty() || error != std::errc{} || rest != end)
        return false;
    // from_chars also reads "inf" and "nan" as floating-point numbers, which are refused here.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value))
            return false;
    out = value;
    return true;
}

// Gives one item more than there are commas and keeps empty ones: "a,,b" makes "a", "" and "b",
// and an empty input makes a single empty item. Spaces around an item stay part of it.
std::vector<std::string> SplitAtCommas(std::string_view input) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = input.find(',', start);
        items.emplace_back(input.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos)
            return items;
        start = comma + 1;
    }
}

/// The error that a list of the wrong length reports.
void LogCountMismatch(std::size_t given, std::size_t expected) {
    LogError("多参数需用逗号分隔，当前输入参数{0}不等于{1}", given, expected);
}

// A stream writes up to six significant digits without padding zeros: 0.5 stays "0.5", where
// std::to_string would give "0.500000".
std::string FloatText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

std::string DevUtility::GetFieldShowString(int value) {
    return std::to_string(value);
}

std::string DevUtility::GetFieldShowString(std::int64_t value) {
    return std::to_string(value);
}

std::string DevUtility::GetFieldShowString(float value) {
    return FloatText(value);
}

std::string DevUtility::GetFieldShowString(const std::vector<std::string>& value) {
    std::string text;
    for (const std::string& item : value)
        text += item + ",";
    while (!text.empty() && text.back() == ',')
        text.pop_back();
    return text;
}

std::string DevUtility::GetFieldShowString(const GameSetting::PrizeScale& value) {
    return FloatText(value.factor) + "," + FloatText(value.cap);
}

bool DevUtility::GetFieldObject(int, std::string_view input, int& converted) {
    return ParseWhole(input, converted);
}

bool DevUtility::GetFieldObject(std::int64_t, std::string_view input, std::int64_t& converted) {
    return ParseWhole(input, converted);
}

bool DevUtility::GetFieldObject(float, std::string_view input, float& converted) {
    return ParseWhole(input, converted);
}

bool DevUtility::GetFieldObject(const std::vector<std::string>& current, std::string_view input,
                                std::vector<std::string>& converted) {
    std::vector<std::string> items = SplitAtCommas(input);
    // The length of the list is fixed by its current value: with three items in place, "a,b" is
    // logged as 2 against 3 and refused.
    if (items.size() != current.size()) {
        LogCountMismatch(items.size(), current.size());
        return false;
    }
    converted = std::move(items);
    return true;
}

bool DevUtility::GetFieldObject(const GameSetting::PrizeScale&, std::string_view input,
                                GameSetting::PrizeScale& converted) {
    const std::vector<std::string> items = SplitAtCommas(input);
    if (items.size() != 2) {
        LogCountMismatch(items.size(), 2);
        return false;
    }
    // Both numbers are read into a local scale first, so "1.5,x" fails without leaving a new
    // factor beside an old cap.
    GameSetting::PrizeScale scale{};
    if (!ParseWhole<float>(items[0], scale.factor) || !ParseWhole<float>(items[1], scale.cap))
        return false;
    converted = scale;
    return true;
}

} // namespace quorin
