/*
 * Checks big integers and decimal fractions through the text they print after parsing and
 * arithmetic, then comparisons and refused input.
 */
#include "core/bignum/Float.h"

#include <gtest/gtest.h>

namespace quorin::Decimal {
namespace {

TEST(DecimalTest, IntegersComputeExactlyAndCutTowardZero) {
    // Twenty digits, more than 64 bits can hold, so the sum and the product below need real long
    // arithmetic.
    const Int nines("99999999999999999999");
    // The remainder takes the sign of the dividend: -7 = -3 * 2 - 1, and 7 = -3 * -2 + 1.
    const std::pair<Int, const char*> cases[] = {{Int(" +007 "), "7"},
                                                 {Int("-000"), "0"},
                                                 {Int(""), "0"},
                                                 {nines + 1, "100000000000000000000"},
                                                 {0 - Int(7), "-7"},
                                                 {Int(-7) / 2, "-3"},
                                                 {Int(-7) % 2, "-1"},
                                                 {Int(7) % -2, "1"},
                                                 {nines * nines, "9999999999999999999800000000000000000001"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.Body(), text);
    EXPECT_TRUE(Int(-10) < -9 && Int(10) > 9);
    EXPECT_EQ("a" + Int(12), "a12");
    EXPECT_THROW(Int(5) % 0, std::domain_error);
    EXPECT_THROW(Int("1e3"), std::invalid_argument);
}

TEST(DecimalTest, FractionsKeepTheirNormalForm) {
    // ".5" keeps its bare dot in print, yet compares equal to "0.5" below. The exact binary values
    // of 0.1f and 0.9f add up to slightly less than 1, so floats must enter by their short decimal
    // form. Division stops after 50 places and cuts: the last digit is 6, not 7.
    const std::pair<Float, std::string> cases[] = {{Float("007.250"), "7.25"},
                                                   {Float("-0.0"), "0"},
                                                   {Float(".5"), ".5"},
                                                   {Float(0.1f) + 0.9f, "1"},
                                                   {Float("0.25") - 1, "-0.75"},
                                                   {Float("-0.1") * Float("0.1"), "-0.01"},
                                                   {Float(2) / 3, "0." + std::string(50, '6')},
                                                   {Float("-3.7").ToInt(), "-3"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.Body(), text);
    EXPECT_TRUE(Float(-1) < -0.5f && Float(".5") == Float("0.5") && Float("1.9") < Float("1.91"));
    // Counts from the first significant digit: 1200 has four digits before the point, while 0.05
    // has one zero after it.
    EXPECT_EQ(Float("0.05").DotIndex(), -1);
    EXPECT_EQ(Float(1200).DotIndex(), 4);
    EXPECT_THROW(Float(1) / Float("0.0"), std::domain_error);
}

} // namespace
} // namespace quorin::Decimal
