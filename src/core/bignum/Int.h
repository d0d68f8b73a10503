#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

/// Numbers of any length, kept as decimal text. Values never change, so threads may share them.
namespace quorin::Decimal {

class Float;

/// A signed integer. Division cuts toward zero, and throws `std::domain_error` on a zero divisor.
class Int {
public:
    Int() = default;
    Int(std::integral auto value) : m_Body(std::to_string(value)) {}
    /// Blank text is 0; text that is no integer throws `std::invalid_argument`.
    explicit Int(std::string_view text) : m_Body(Trim(text)) {}

    static Int Zero() { return {}; }
    /// The normal form: no blanks, no "+", no leading zeros and no "-0".
    static std::string Trim(std::string_view text);

    const std::string& Body() const { return m_Body; }
    const std::string& ToString() const { return m_Body; }
    /// True for zero too.
    bool IsPositive() const { return !m_Body.starts_with('-'); }
    /// The digits without the sign.
    std::string_view Digits() const { return std::string_view(m_Body).substr(IsPositive() ? 0 : 1); }
    size_t Length() const { return Digits().size(); }
    /// The digit at a position counted from the left.
    int operator[](size_t position) const { return Digits().at(position) - '0'; }

    Int Absolute() const { return Int(Digits()); }
    Float ToFloat() const;
    /// -1, 0 or 1.
    int CompareTo(const Int& other) const;

    friend bool operator==(const Int&, const Int&) = default;
    friend std::strong_ordering operator<=>(const Int& left, const Int& right) {
        return left.CompareTo(right) <=> 0;
    }

    friend Int operator+(const Int& left, const Int& right);
    friend Int operator-(const Int& left, const Int& right);
    friend Int operator*(const Int& left, const Int& right);
    friend Int operator/(const Int& left, const Int& right);
    friend Int operator%(const Int& left, const Int& right);

    /// With text, "+" joins.
    friend std::string operator+(std::string_view text, const Int& value) {
        return std::string(text) + value.m_Body;
    }
    friend std::string operator+(const Int& value, std::string_view text) {
        return value.m_Body + std::string(text);
    }

private:
    std::string m_Body = "0";
};

} // namespace quorin::Decimal
