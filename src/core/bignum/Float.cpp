#include "core/bignum/Float.h"

#include "core/bignum/Numeral.h"

#include <array>
#include <charconv>

namespace quorin::Decimal {
namespace {

/// The value times ten to the power of `places`, which must cover its fraction.
Int Scaled(const Float& value, size_t places) {
    const Numeral numeral = Numeral::Read(value.Body());
    std::string digits = numeral.isNegative ? "-" : "";
    digits.append(numeral.whole).append(numeral.fraction).append(places - numeral.fraction.size(), '0');
    return Int(digits);
}

Float Unscaled(const Int& value, size_t places) {
    std::string digits = std::string(places, '0').append(value.Digits());
    digits.insert(digits.size() - places, ".");
    return Float((value.IsPositive() ? "" : "-") + digits);
}

size_t CommonPlaces(const Float& left, const Float& right) {
    return std::max(left.FloatPartLength(), right.FloatPartLength());
}

} // namespace

Float::Float(float value) {
    std::array<char, 64> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    m_Body = Trim({text.data(), written.ptr});
}

std::string Float::Trim(std::string_view text) {
    const Numeral numeral = Numeral::Read(text);
    const std::string_view fraction = numeral.fraction.substr(0, numeral.fraction.find_last_not_of('0') + 1);
    const std::string sign = numeral.isNegative ? "-" : "";
    if (fraction.empty()) {
        return Int::Trim(sign + std::string(numeral.whole));
    }
    return sign + (numeral.whole.empty() ? "" : Int::Trim(numeral.whole)) + "." + std::string(fraction);
}

std::string Float::BodyNoDotNoSignal() const {
    return Scaled(*this, FloatPartLength()).Absolute().Body();
}

int64_t Float::DotIndex() const {
    return std::ssize(BodyNoDotNoSignal()) - static_cast<int64_t>(FloatPartLength());
}

std::string Float::IntPart() const {
    return Int::Trim(Numeral::Read(m_Body).whole);
}

std::string Float::FloatPart() const {
    const std::string_view fraction = Numeral::Read(m_Body).fraction;
    return fraction.empty() ? "0" : std::string(fraction);
}

size_t Float::FloatPartLength() const {
    return Numeral::Read(m_Body).fraction.size();
}

Int Float::ToInt() const {
    return Int((IsPositive() ? "" : "-") + IntPart());
}

std::strong_ordering operator<=>(const Float& left, const Float& right) {
    const size_t places = CommonPlaces(left, right);
    return Scaled(left, places) <=> Scaled(right, places);
}

Float operator+(const Float& left, const Float& right) {
    const size_t places = CommonPlaces(left, right);
    return Unscaled(Scaled(left, places) + Scaled(right, places), places);
}

Float operator-(const Float& left, const Float& right) {
    const size_t places = CommonPlaces(left, right);
    return Unscaled(Scaled(left, places) - Scaled(right, places), places);
}

Float operator*(const Float& left, const Float& right) {
    const size_t places = CommonPlaces(left, right);
    return Unscaled(Scaled(left, places) * Scaled(right, places), 2 * places);
}

Float operator/(const Float& left, const Float& right) {
    const size_t places = CommonPlaces(left, right);
    const Int quotient = Scaled(left, places + Float::DividResaultPrecision) / Scaled(right, places);
    return Unscaled(quotient, Float::DividResaultPrecision);
}

} // namespace quorin::Decimal
