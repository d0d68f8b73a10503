/*
 * Random draws and arithmetic chosen by an operator value. The Calculate overloads for whole
 * numbers lean on the double one, except where a 64-bit count would lose digits.
 */
#include "core/math/MathTools.h"

#include "core/log/Log.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Saturate.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace quorin::MathTools {

bool Simulation(float successRate) {
    constexpr float kPercent = 100;
    return RandomRange(0.0f, kPercent) < successRate * kPercent;
}

std::size_t IndexByWeight(std::span<const int> weights, float roll) {
    if (weights.empty())
        throw std::invalid_argument("随机时发生异常，参数为空");
    float rest = std::accumulate(weights.begin(), weights.end(), 0.0f) * roll;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const auto weight = static_cast<float>(weights[i]);
        if (rest < weight)
            return i;
        rest -= weight;
    }
    // Reached when the roll is 1 or rounding leaves a little over; the last index is then the
    // answer.
    return weights.size() - 1;
}

bool CheckPoolSuffices(std::size_t poolSize, int wanted) {
    // Compares by true value across signedness, so a negative count is not turned into a huge one.
    if (std::cmp_less_equal(wanted, poolSize))
        return true;
    LogError("随机数量小于想要获得的数量");
    return false;
}

std::int64_t Calculate(std::int64_t a, std::int64_t b, MathOperator op, std::int64_t defaultValue) {
    // These four stay in integers, because a double cannot hold every large count.
    switch (op) {
    case MathOperator::Add:
        // A sum that does not fit leaves the count as it was.
        return CheckResultWillOverflow(a, b, op) ? a : a + b;
    case MathOperator::Release:
        return CheckResultWillOverflow(a, b, op) ? a : a - b;
    case MathOperator::SetValue:
        return b;
    case MathOperator::Reset:
        return defaultValue;
    default:
        const double result = Calculate(static_cast<double>(a), static_cast<double>(b), op);
        // Rounds to the nearest whole number, and halves to the even one in the default mode: 7 /
        // 2 gives 4, but 5 / 2 gives 2.
        return SaturatingCast<std::int64_t>(std::nearbyint(result));
    }
}

double Calculate(double a, double b, MathOperator op, double defaultValue) {
    switch (op) {
    case MathOperator::Add:
        return a + b;
    case MathOperator::Release:
        return a - b;
    case MathOperator::Mul:
        return a * b;
    case MathOperator::Div:
        return a / b;
    case MathOperator::SetValue:
        return b;
    case MathOperator::Reset:
        return defaultValue;
    }
    LogWarning("未实现的运算符 {0}", static_cast<int>(op));
    return a;
}

int Calculate(int a, int b, MathOperator op, int defaultValue) {
    // A double holds every int exactly, so a sum beyond the int range reaches the cast without
    // wrapping.
    return SaturatingCast<int>(
        Calculate(static_cast<double>(a), static_cast<double>(b), op, static_cast<double>(defaultValue)));
}

// Handles Add and Release only; for another operator it logs an error and answers true, as if the
// result did not fit.
bool CheckResultWillOverflow(std::int64_t a, std::int64_t b, MathOperator op) {
    std::int64_t result = 0;
    if (op == MathOperator::Add)
        return __builtin_add_overflow(a, b, &result);
    if (op == MathOperator::Release)
        return __builtin_sub_overflow(a, b, &result);
    Log::e("还未处理相关方法");
    return true;
}

} // namespace quorin::MathTools
