/*
 * Converts and calculates with integers that stop at their type's limits instead of overflowing.
 */
#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace quorin {

/// Truncates towards zero and stops at the limits of To. NaN gives 0.
template <std::integral To, std::floating_point From>
constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    // Only NaN differs from itself, and it would pass both comparisons below and reach the cast.
    if (value != value)
        return 0;
    if (value <= static_cast<From>(Limits::min()))
        return Limits::min();
    // As a float, the largest 32-bit int rounds up to 2147483648, which the cast could not hold;
    // >= catches it.
    if (value >= static_cast<From>(Limits::max()))
        return Limits::max();
    return static_cast<To>(value);
}

template <std::integral To, std::integral From>
constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::in_range<To>(value))
        return static_cast<To>(value);
    // Zero fits every type, so the sign decides: -1 to an unsigned type gives 0.
    return value > 0 ? Limits::max() : Limits::min();
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T result;
    if (!__builtin_add_overflow(a, b, &result))
        return result;
    // A sum overflows only when both signs agree, so b's sign tells which limit was passed.
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T result;
    if (!__builtin_sub_overflow(a, b, &result))
        return result;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T result;
    if (!__builtin_mul_overflow(a, b, &result))
        return result;
    // Neither factor is zero here; equal signs overflow upwards, so -128 * -1 as int8_t gives 127.
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace quorin
