/*
 * Rewrites plain numbers with the marks, percent sign and units of the player's language, and
 * reads shown ones back. The forms are themselves texts, fetched from `LanguageManager` at each
 * call, so a change of language takes effect with the next number. `ShownFixed`, `ShownPercent`
 * and `ShownBigNumber` all pass their digits through `ShownDecimal`, which expects a point as the
 * decimal mark.
 */
#include "core/language/NumberForms.h"

#include "core/language/LanguageManager.h"
#include "core/language/Retranslation.h"
#include "engine/base/Format.h"

#include <array>

namespace quorin {
namespace {

/// The abbreviations whose words differ between languages, each with the text id of its pattern.
struct BigUnit {
    std::string_view unit;
    std::string_view patternId;
};

constexpr std::array kBigUnits{
    BigUnit{"K", "Number_Thousands_Format1"},    BigUnit{"M", "Number_Millions_Format1"},
    BigUnit{"B", "Number_Billions_Format1"},     BigUnit{"T", "Number_Trillions_Format1"},
    BigUnit{"Q", "Number_Quadrillions_Format1"},
};

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// The text of a form in the player's language. Without the texts, as in a bare test of the rules, every
/// form is the plain one.
std::string FormText(std::string_view id, std::string_view plain) {
    // `HasText` is asked first because `GetText` would answer a missing id with the id itself,
    // which would then appear inside the number.
    const LanguageManager& texts = LanguageManager::Instance();
    return texts.HasText(id) ? texts.GetText(id) : std::string(plain);
}

std::string DecimalMark() {
    return FormText(kDecimalMarkId, ".");
}

std::string GroupMark() {
    return FormText(kGroupMarkId, ",");
}

} // namespace

std::string ShownDecimal(std::string_view number) {
    const std::string mark = DecimalMark();
    std::string shown;
    for (std::size_t at = 0; at < number.size(); ++at) {
        // The bounds are tested before the neighbours are read. In "1.25" the point is changed,
        // while in "5." or ".5" it stays.
        const bool isMark = number[at] == '.' && at > 0 && at + 1 < number.size() &&
                            IsDigit(number[at - 1]) && IsDigit(number[at + 1]);
        if (isMark)
            shown += mark;
        else
            shown += number[at];
    }
    return shown;
}

std::string GroupedDigits(std::string_view number, std::string_view mark) {
    const std::size_t signs = number.starts_with('-') || number.starts_with('+') ? 1 : 0;
    std::string grouped(number.substr(0, signs));
    const std::string_view digits = number.substr(signs);
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // Counts the digits still to come. For "-12480" the sign is set aside; at the third of
        // five digits three remain, so the mark goes before the 4: "-12,480".
        if (at > 0 && (digits.size() - at) % 3 == 0)
            grouped += mark;
        grouped += digits[at];
    }
    return grouped;
}

std::string ShownCount(std::int64_t count) {
    return GroupedDigits(std::to_string(count), GroupMark());
}

std::string ShownFixed(double value, int decimals) {
    return ShownDecimal(fmt::format("{:.{}f}", value, decimals));
}

std::string ShownPercent(std::string_view number) {
    return Format(FormText("Number_Percent_Format1", "{0}%"), ShownDecimal(number));
}

std::string ShownBigNumber(std::string_view abbreviated) {
    const std::size_t unitAt = abbreviated.find_first_not_of("0123456789.");
    // A text without a unit, or one that does not start with a digit or point, only has its
    // decimal marks changed.
    if (unitAt == std::string_view::npos || unitAt == 0)
        return ShownDecimal(abbreviated);
    // "12.3M" is cut at index 4 into "12.3" and "M".
    const std::string_view number = abbreviated.substr(0, unitAt);
    const std::string_view unit = abbreviated.substr(unitAt);
    // The unit must match as a whole, so "Aa" falls through and is appended unchanged.
    for (const BigUnit& big : kBigUnits)
        if (unit == big.unit)
            return Format(FormText(big.patternId, "{0}" + std::string(unit)), ShownDecimal(number));
    return ShownDecimal(number) + std::string(unit);
}

std::string PlainDecimal(std::string_view shown) {
    const std::string mark = DecimalMark();
    std::string plain;
    for (std::size_t at = 0; at < shown.size();) {
        // A mark counts between two digits; anything else but digits is dropped.
        const std::size_t markSize = shown.substr(at).starts_with(mark) ? mark.size()
                                     : shown[at] == '.'                 ? 1
                                                                        : 0;
        // Traced with a comma as the mark, "12,3 Mio." keeps "12", turns the comma into a point
        // and keeps "3". The last point has no digit after it and is dropped, which leaves "12.3".
        if (markSize > 0 && !plain.empty() && IsDigit(plain.back()) && at + markSize < shown.size() &&
            IsDigit(shown[at + markSize])) {
            plain += '.';
            at += markSize;
            continue;
        }
        if (IsDigit(shown[at]))
            plain += shown[at];
        ++at;
    }
    return plain;
}

} // namespace quorin
