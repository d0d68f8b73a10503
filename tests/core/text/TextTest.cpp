/*
 * Checks the text helpers with tables of inputs and expected results: number parsing, short forms
 * of big numbers, durations, splitting and filtering, colours and timestamps. Most checks are
 * plain calls that share no state. The last test puts a label on a node and runs frames, because a
 * rolling number changes its text over time.
 */
#include "engine/text/Text.h"
#include "core/dates/DateTimeExtension.h"
#include "core/effects/TextEffects.h"
#include "core/text/BigNumTool.h"
#include "core/text/Conversions.h"
#include "core/text/Durations.h"
#include "core/text/RichText.h"
#include "core/text/Strings.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

// Spelling out both types lets the braced rows convert, so an int such as kDefault can stand in a
// float column.
template <class From, class To>
using Cases = std::initializer_list<std::pair<From, To>>;

using CoreTextTest = AppTest;

TEST_F(CoreTextTest, ReadsNumbersOrGivesTheDefault) {
    // No valid row yields -99, so a default cannot be mistaken for a parsed number.
    constexpr int kDefault = -99;
    // Fractions are cut toward zero: "12.9" gives 12 and "-3.7" gives -3. A digit must come before
    // the point, so "7." is read but ".5" is not. Exponents, double signs and values beyond 32
    // bits give the default.
    for (const auto& [text, value] : Cases<const char*, int>{{"12.9", 12},
                                                             {"-3.7", -3},
                                                             {"7.", 7},
                                                             {" +42 ", 42},
                                                             {".5", kDefault},
                                                             {"1.2.3", kDefault},
                                                             {"", kDefault},
                                                             {"1e3", kDefault},
                                                             {"+-1", kDefault},
                                                             {"3000000000", kDefault}})
        EXPECT_EQ(ToInt(text, kDefault), value) << text;

    // Floats are read more freely than ints: a bare leading point, thousands commas, exponents,
    // and a minus written as brackets or at the end all pass. Text left over after the number,
    // "nan" and values too large for a float still give the default.
    for (const auto& [text, value] : Cases<const char*, float>{{"0.25", 0.25f},
                                                               {"-.5", -0.5f},
                                                               {"1,234.5", 1234.5f},
                                                               {"2e-1", 0.2f},
                                                               {"(5)", -5},
                                                               {"5-", -5},
                                                               {"", kDefault},
                                                               {"nan", kDefault},
                                                               {"--1", kDefault},
                                                               {"1.5x", kDefault},
                                                               {"1e99", kDefault}})
        EXPECT_EQ(ToFloat(text, kDefault), value) << text;

    EXPECT_EQ(ToLong("9223372036854775807"), INT64_MAX);
    // Unlike ToInt, ToLong does not cut off a fraction but refuses the text.
    EXPECT_EQ(ToLong("12.5", kDefault), kDefault);
}

TEST_F(CoreTextTest, AbbreviatesWithoutRounding) {
    // One decimal is kept and the rest is cut, so 999999 stays "999.9K"; rounding would turn it
    // into 1000.0K. Zero and anything below it read "0", and counts under 1000 carry no suffix.
    for (const auto& [count, text] : Cases<std::int64_t, const char*>{{0, "0"},
                                                                      {-5, "0"},
                                                                      {999, "999"},
                                                                      {1000, "1.0K"},
                                                                      {1999, "1.9K"},
                                                                      {999999, "999.9K"},
                                                                      {1000000, "1.0M"},
                                                                      {INT32_MAX, "2.1B"},
                                                                      {INT64_MAX, "9.2Aa"}})
        EXPECT_EQ(ToBigNumStr(count), text);
    // 33 digits are 777 followed by ten groups of three, the largest size with a suffix. One digit
    // more gives an empty text.
    EXPECT_EQ(ToBigNumStr(std::string(33, '7')), "777.7Ae");
    EXPECT_EQ(ToBigNumStr(std::string(34, '7')), "");
}

TEST_F(CoreTextTest, WritesDurations) {
    // Minutes do not carry into hours: 6000 seconds are 100 minutes.
    for (const auto& [seconds, text] : Cases<int, const char*>{{0, "00:00"}, {75, "01:15"}, {6000, "100:00"}})
        EXPECT_EQ(ToMinSecond(seconds), text);
    // Only the two largest units are written: 90061 s is a day, an hour, a minute and a second,
    // and the last two are left out. The second unit stays even when it is zero, and a negative
    // time is written as bare seconds.
    for (const auto& [seconds, text] : Cases<int, const char*>{{90061, "1天1时"},
                                                               {86400, "1天0时"},
                                                               {3700, "1时1分"},
                                                               {60, "1分0秒"},
                                                               {59, "59秒"},
                                                               {-75, "-75秒"}})
        EXPECT_EQ(ToDayHourMin(seconds), text);
    // MinSecond lets minutes pass 60, so 3725 s is 62:05. Clock leaves out the hours when there
    // are none, while FullClock writes them as 00. FullClock shows negative times as zero and does
    // not turn hours into days.
    for (const auto& [seconds, style, text] : std::initializer_list<std::tuple<int, ClockStyle, const char*>>{
             {3725, ClockStyle::MinSecond, "62:05"},
             {65, ClockStyle::Clock, "01:05"},
             {3725, ClockStyle::Clock, "1:02:05"},
             {65, ClockStyle::FullClock, "00:01:05"},
             {-4, ClockStyle::FullClock, "00:00:00"},
             {90'000, ClockStyle::FullClock, "25:00:00"},
             {3700, ClockStyle::DayHourMin, "1时1分"}})
        EXPECT_EQ(ToText(seconds, style), text) << seconds;
    // Here a whole day does split off, before a dot, and a negative time keeps its sign.
    EXPECT_EQ(ToTimeSpan(90'061), "1.01:01:01");
    EXPECT_EQ(ToTimeSpan(-61), "-00:01:01");
}

TEST_F(CoreTextTest, CutsJoinsAndFiltersTexts) {
    EXPECT_EQ(SplitLast("a/b/c", '/'), "c");
    // The separator comes first, so nothing stands in front of it.
    EXPECT_EQ(SubString("/a", '/'), "");
    EXPECT_EQ(GetLastSuffix("save.tar.gz", "."), "gz");
    // The text ends in a match, and the empty piece after it is kept.
    EXPECT_EQ(Split_Regex("a1b22", "[0-9]+"), (std::vector<std::string>{"a", "b", ""}));
    // An empty item in the middle keeps its comma, but the one at the end leaves none behind.
    EXPECT_EQ(GetString(std::vector<std::string>{"a", "", "b", ""}), "a,,b");
    // Symbols, private-use characters and bytes that are not valid UTF-8 go; Chinese and accented
    // letters stay.
    EXPECT_EQ(FilterEmoji("网\U0001F600吧\u2708\uE000 é\xFF"), "网吧 é");
}

TEST_F(CoreTextTest, ColoursGoToTagsAndBack) {
    // The tag holds only red, green and blue, so the alpha of 80 is lost on the way.
    EXPECT_EQ(SurroundWithRichTextColor("x", ToColor("ff8a0080")), "<Color=#FF8A00>x</Color>");
    EXPECT_EQ(ToColor(""), Color());
    // Unreadable text gives a colour with zero alpha, which a caller can tell from opaque ones.
    EXPECT_EQ(ToColor("#nonsense").a, 0);
}

TEST_F(CoreTextTest, ReadsTimestampsInUtcOrTheDevicesZone) {
    constexpr auto kFormat = DataTimeExtensionConst::DateTimeFormatString;
    // 86399 is the last second of the first day in UTC. With the switch set, the same moment reads
    // eight hours later, which is the zone of the test's device.
    EXPECT_EQ(ToDateTime(86399)->ToString(kFormat), "1970-01-01 23:59:59");
    EXPECT_EQ(ToDateTime("86399", true)->ToString(kFormat), "1970-01-02 07:59:59");
    EXPECT_EQ(ToTimestamp(*ToDateTime(-500, true, true)), 0);
    EXPECT_FALSE(ToDateTime("12a"));
    EXPECT_FALSE(ToDateTime(INT64_MAX));
    // Both bad inputs give an empty result, but between them the message is logged just once.
    EXPECT_EQ(m_Log->Take("时间戳转本地时间错误"), 1);
}

TEST_F(CoreTextTest, ARollingNumberAlwaysEndsOnItsNewText) {
    Text& label = Node::Create("Coins").Add<Text>();
    // The rows cross a suffix boundary in each direction: K to M, plain to K, and K back to plain.
    // The final text must match exactly, not merely come close.
    for (const auto& [from, count] :
         Cases<const char*, std::int64_t>{{"1.0K", 1'000'000}, {"999", 1200}, {"12.3K", 40}}) {
        label.SetText(from);
        TweenTextBigNumber(label, count, label.GetText(), ToBigNumStr(count));
        RunSeconds(1);
        EXPECT_EQ(label.GetText(), ToBigNumStr(count));
    }

    TweenTextBigNumber(label, 9000, "1.0K", "9.0K", 1);
    RunSeconds(0.5);
    // Half the time covers three quarters of the way: 1.0K + 0.75 × 8.0K = 7.0K. The roll
    // therefore starts fast and slows down; an even one would show 5.0K here.
    EXPECT_EQ(label.GetText(), "7.0K");
}

} // namespace
} // namespace quorin
