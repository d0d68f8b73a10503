#pragma once

#include "core/bignum/Int.h"

namespace quorin::Decimal {

/// A signed decimal fraction. Only division loses digits.
class Float {
public:
    /// The fraction digits that a quotient keeps; the rest is cut, not rounded.
    static constexpr size_t DividResaultPrecision = 50;

    Float() = default;
    Float(const Int& value) : m_Body(value.Body()) {}
    Float(std::integral auto value) : m_Body(std::to_string(value)) {}
    /// Takes the shortest decimal text that reads back as the same float.
    Float(float value);
    /// Blank text is 0; text that is no number throws `std::invalid_argument`.
    explicit Float(std::string_view text) : m_Body(Trim(text)) {}

    /// The normal form: no idle zeros on either side. A text that starts with the point keeps that form.
    static std::string Trim(std::string_view text);

    const std::string& Body() const { return m_Body; }
    const std::string& ToString() const { return m_Body; }
    bool IsPositive() const { return !m_Body.starts_with('-'); }

    /// The digits from the first that is not zero.
    std::string BodyNoDotNoSignal() const;
    /// Where the point stands among those digits: 4 for 1200, 0 for 0.5, -1 for 0.05.
    int64_t DotIndex() const;
    std::string IntPart() const;
    /// "0" for a whole number.
    std::string FloatPart() const;
    size_t IntPartLength() const { return IntPart().size(); }
    size_t FloatPartLength() const;

    Float Absolute() const { return Float(std::string_view(m_Body).substr(IsPositive() ? 0 : 1)); }
    /// Cuts the fraction off.
    Int ToInt() const;

    friend bool operator==(const Float& left, const Float& right) { return (left <=> right) == 0; }
    friend std::strong_ordering operator<=>(const Float& left, const Float& right);

    friend Float operator+(const Float& left, const Float& right);
    friend Float operator-(const Float& left, const Float& right);
    friend Float operator*(const Float& left, const Float& right);
    friend Float operator/(const Float& left, const Float& right);

private:
    std::string m_Body = "0";
};

} // namespace quorin::Decimal
