#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers that code puts together for the screen, in the form of the player's language: the decimal mark, the
// group mark of the thousands, the percent sign and the abbreviations of big counts. Only what is shown
// changes; whatever is stored, compared or read back keeps the point and the plain digits.

namespace quorin {

/// "1.25" as the player's language writes it ("1,25" in German), with every point that stands between two
/// digits changed to the language's decimal mark.
std::string ShownDecimal(std::string_view number);

/// A whole count written out with its thousands parted as the player's language parts them: "12,480",
/// "12.480" in German, "12 480" (with a no-break space) in French and Russian. Ranks and battle points read
/// so, where a counter of coins abbreviates.
std::string ShownCount(std::int64_t count);

/// The digits of a whole number, after a sign if it has one, parted in threes by `mark`: "-12,480".
std::string GroupedDigits(std::string_view number, std::string_view mark);

/// The value with exactly `decimals` digits after the mark.
std::string ShownFixed(double value, int decimals);

/// "20%", "20 %": the number as `ShownDecimal` gives it, with the language's percent sign.
std::string ShownPercent(std::string_view number);

/// An abbreviated count such as "12.3M" with the language's mark and unit ("12,3 Mio."). The units past
/// quadrillions ("Aa" and on) are the same in every language.
std::string ShownBigNumber(std::string_view abbreviated);

/// The digits and the decimal point of a shown number, for reading it back: "12,3 Mio." gives "12.3".
std::string PlainDecimal(std::string_view shown);

} // namespace quorin
