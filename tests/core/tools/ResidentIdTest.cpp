/*
 * Checks the format test for an 18-character identity number and the age worked out from the birth
 * date inside it. Both tests run a table of cases and print the failing number. The age function
 * receives today's date as an argument, so its results do not depend on the clock.
 */
#include "core/tools/ResidentId.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using namespace std::chrono;

TEST(ResidentIdTest, OnlyAWellFormedNumberPasses) {
    struct Case {
        const char* id;
        bool isWellFormed;
    };
    for (const Case& test : {
             // The first 17 digits, weighted 7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2,
             // sum to 190; 190 mod 11 is 3, which calls for the check character 9.
             Case{"110105199003071239", true},
             // The check character 10 is written as a letter, in either case.
             {"11010519850619018X", true},
             {"11010519850619018x", true},
             {"110105198506190180", false},
             {"110105199003071238", false},
             {"11010519900307123", false},
             {"1101051990030712390", false},
             {"", false},
             // Check characters that would fit, on a number that cannot be.
             {"010105199003071235", false},
             {"100105199003071237", false},
             {"110105199002301231", false},
             {"110105190002290017", false},
             {"110105200002290013", true},
             {"1101051990O3071239", false},
             {"11010519900307123?", false},
         }) {
        EXPECT_EQ(ResidentId::CheckChinaIDCardNumberFormat(test.id), test.isWellFormed) << test.id;
    }
}

TEST(ResidentIdTest, TheAgeTurnsOnTheBirthdayByTheCalendar) {
    struct Case {
        const char* id;
        year_month_day today;
        int age;
    };
    constexpr auto kBornIn2008 = "110105200806080011";
    // The birthday is 8 June. 30 May has the larger day and 1 July the smaller, so comparing days
    // without months would get both wrong.
    for (const Case& test : {
             Case{kBornIn2008, 2026y / June / 7, 17},
             {kBornIn2008, 2026y / June / 8, 18},
             {kBornIn2008, 2026y / May / 30, 17},
             {kBornIn2008, 2026y / July / 1, 18},
             {"110105200002290013", 2018y / February / 28, 17},
             {"110105200002290013", 2018y / March / 1, 18},
             // A number that is not well formed counts as a child's.
             {"110105199003071238", 2026y / June / 8, 0},
             {"", 2026y / June / 8, 0},
         }) {
        EXPECT_EQ(ResidentId::CalculateAge(test.id, test.today), test.age)
            << test.id << " on " << static_cast<int>(test.today.year()) << "-"
            << static_cast<unsigned>(test.today.month()) << "-" << static_cast<unsigned>(test.today.day());
    }
}

} // namespace
} // namespace quorin
