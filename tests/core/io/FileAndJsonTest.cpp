/*
 * Checks how FileUtil writes, reads, copies and empties folders on disk, and how JsonUtil turns
 * records and loose values into text and back. The Tab record, with its defaults, serves the tests
 * of typed reading and writing, while the others parse and write a bare Value. Failures show in
 * two ways that callers must tell apart: a false or empty result, or a thrown error. The last test
 * bounds the time that a very large value may take.
 */
#include "core/io/FileUtil.h"
#include "core/io/JsonUtil.h"
#include "support/AppTest.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <thread>

namespace quorin {
namespace {

using FileUtilTest = AppTest;
using JsonUtilTest = AppTest;

TEST_F(FileUtilTest, WritesIntoNewFoldersAndReportsWhatItCannotWrite) {
    const std::string root = FileUtil::DataFolder();
    EXPECT_TRUE(FileUtil::WriteFile("a/b/text", "\xEF\xBB\xBF网吧"));
    // The file starts with the three bytes of a UTF-8 byte order mark. ReadFile drops them, while
    // the byte read returns the file as it lies on disk.
    EXPECT_EQ(FileUtil::ReadFile("a/b/text"), "网吧");
    EXPECT_EQ(FileUtil::ReadFileByPathToByte(root + "/a/b/text"), "\xEF\xBB\xBF网吧");
    // A missing file reads as empty text here. The byte read returns something that can be tested
    // for failure, as it is for a folder below.
    EXPECT_EQ(FileUtil::ReadFile("missing"), "");
    EXPECT_FALSE(FileUtil::ReadFileByPathToByte(root + "/a"));

    std::string why;
    // "text" is a file, so nothing can be created beneath it. The reason handed back must also
    // stand in the log, exactly once.
    EXPECT_FALSE(FileUtil::WriteFileByPath(root + "/a/b/text/below", "x", why));
    EXPECT_EQ(m_Log->Count(why), 1);
    EXPECT_FALSE(FileUtil::WriteFileByPath("no-folder-part", "x"));
}

TEST_F(FileUtilTest, CopiesAndEmptiesFolders) {
    const std::string root = FileUtil::DataFolder();
    for (const char* name :
         {"Android/top", "Android/res/kept", "Android/cache/deep/gone", "elsewhere/linked"})
        FileUtil::WriteFile(name, "x");
    FileUtil::CopyFolder(root + "/Android", root + "/flat", false);
    FileUtil::CopyDir(root + "/Android", root + "/deep");
    // With false, CopyFolder takes the files at the top and no subfolders: flat/top gives "x" and
    // the missing flat/res/kept gives "", so the sum is a single "x". CopyDir goes all the way
    // down.
    EXPECT_EQ(FileUtil::ReadFile("flat/top") + FileUtil::ReadFile("flat/res/kept"), "x");
    EXPECT_EQ(FileUtil::ReadFile("deep/cache/deep/gone"), "x");

    // A link that leads out of the folder about to be emptied. Deleting must remove the link
    // itself; following it would destroy elsewhere/linked.
    std::filesystem::create_directory_symlink(root + "/elsewhere", root + "/Android/link");
    FileUtil::DeleteDirectory(root + "/Android", false);
    // The one entry left is res: the top file, the cache folder and the link are gone. The emptied
    // folder itself stays.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(root + "/Android")), 1);
    EXPECT_EQ(FileUtil::ReadFile("Android/res/kept") + FileUtil::ReadFile("elsewhere/linked"), "xx");
}

// The gaps tell a number from a position: Noodles is written as 7, not as 1.
NAMED_ENUM(Snack, Tea = 3, Noodles = 7)

struct Tab {
    std::int64_t coins = 5;
    float share = 0.1f;
    // The trailing underscore moves to the front in JSON, where the key is "_Name".
    std::string Name_;
    Snack last = Snack::Tea;
    std::map<Snack, int> orders;
    // Not empty by default, so that a test can see whether reading replaces the elements or adds
    // to them.
    std::vector<int> seats = {1, 2};

    FIELDS(coins, share, Name_, last, orders, seats)
};

TEST_F(JsonUtilTest, ARecordKeepsItsDigitsKeysAndOrder) {
    // The coins are 2^53 + 1, the first whole number that a double cannot hold; a detour through
    // double would end in 992. The float must come out as 0.1, without the digits that widening it
    // to double would show. An enum is written as its number when it is a value and as its name
    // when it is a key.
    const Tab tab{9'007'199'254'740'993, 0.1f, "网\"吧", Snack::Noodles, {{Snack::Tea, 2}}, {}};
    const std::string json =
        R"({"coins":9007199254740993,"share":0.1,"_Name":"网\"吧","last":7,"orders":{"Tea":2},"seats":[]})";
    EXPECT_EQ(JsonUtil::ToJson(tab), json);
    EXPECT_EQ(JsonUtil::Write(JsonUtil::Parse(JsonUtil::ToJson(tab, true))), json);
    EXPECT_THROW(JsonUtil::ToJson(Tab{.share = NAN}), std::runtime_error);
}

TEST_F(JsonUtilTest, ReadingAddsToWhatTheConstructorMade) {
    // Keys match by case, so "Coins" is as unknown as "unknown" and coins keeps its default of 5.
    // The list grows from {1, 2} to {1, 2, 3}.
    const auto tab = JsonUtil::FromJson<Tab>(R"({"unknown": {}, "Coins": 9, "seats": [3], "_Name": null})");
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->coins, 5);
    EXPECT_EQ(tab->seats, (std::vector{1, 2, 3}));
}

TEST_F(JsonUtilTest, UnusableTextGivesNothingAndIsNotQuoted) {
    // 1e999 is past the range of a double, and the last text nests 100,000 lists where the parser
    // allows 64 levels.
    const std::string texts[] = {"",
                                 "null",
                                 R"({"token": "secret)",
                                 R"({"coins": 1e999})",
                                 R"({"coins": "many"})",
                                 "[]",
                                 std::string(100'000, '[') + std::string(100'000, ']')};
    for (const std::string& text : texts)
        EXPECT_FALSE(JsonUtil::FromJson<Tab>(text, "Tab")) << text.substr(0, 20);
    // All seven texts give nothing, but only five of them are logged as errors.
    EXPECT_EQ(m_Log->Count("Tab-----json字符串序列化为对象 异常-----"), 5);
    EXPECT_EQ(m_Log->Count("secret"), 0);
}

TEST_F(JsonUtilTest, AFloatBeyondSinglePrecisionLoadsAsTheLargestAndIsSavedAgain) {
    // The largest float is about 3.4e38, so 3.5e38 is only just too big. JSON has no infinity and
    // writing one throws, so a field loaded as infinity would block the next save; the largest
    // float with the same sign can be written.
    for (const double beyond : {1e300, -1e39, 3.5e38}) {
        const auto tab = JsonUtil::FromJson<Tab>(Format(R"({{"share": {0}}})", beyond));
        ASSERT_TRUE(tab) << beyond;
        EXPECT_EQ(tab->share, std::copysign(std::numeric_limits<float>::max(), beyond)) << beyond;
        EXPECT_NO_THROW(JsonUtil::ToJson(*tab));
    }
    EXPECT_EQ(Value(1e-50).AsFloat(), 0);
}

TEST_F(JsonUtilTest, ARepeatedKeyTakesTheLastValueInTheFirstPlace) {
    std::string many = R"({"a": 1)";
    for (int i = 0; i < 40; ++i)
        many += Format(R"(, "k{0}": {0})", i);
    many += R"(, "a": 2, "k3": "three"})";
    const Value value = JsonUtil::Parse(many);
    // "a" and k0 to k39 make 41 keys. The second "a" and "k3" add no entry: they replace the value
    // where the key first stood, even a number by a string.
    EXPECT_EQ(value.AsMap().size(), 41u);
    EXPECT_EQ(value.AsMap().front(), (std::pair<std::string, Value>("a", 2)));
    EXPECT_EQ(value.At("k3").AsString(), "three");
    EXPECT_EQ(JsonUtil::Write(JsonUtil::Parse(R"({"b": 1, "c": [1, {"d": 0}], "b": 3})")),
              R"({"b":3,"c":[1,{"d":0}]})");
    // This is 2^64 - 1, too large for a signed 64-bit integer; it must still be readable as a
    // double.
    EXPECT_EQ(JsonUtil::Parse("18446744073709551615").AsDouble(), 18446744073709551615.0);
}

TEST_F(JsonUtilTest, NestingIsRefusedPastSixtyFourLevels) {
    // Only the brackets count as levels, not the number inside them.
    const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    EXPECT_NO_THROW(JsonUtil::Parse(nested(64)));
    EXPECT_THROW(JsonUtil::Parse(nested(65)), DataError);
    EXPECT_THROW(JsonUtil::Parse(R"({"a": 1} trailing)"), DataError);
}

TEST_F(JsonUtilTest, WritesTheShortestTextThatReadsBackTheSame) {
    // A whole double keeps its ".0", which tells it from an integer when read back. The exponent
    // form begins at 1e15 and below 0.0001. A slash and the byte 7F are written as they are, while
    // control characters below 20 hex are escaped. The bytes ED A0 80 encode a surrogate, which
    // UTF-8 forbids, and each of the three becomes a replacement character.
    const struct {
        Value value;
        const char* json;
    } cases[] = {
        {Value(), "null"},
        {Value(true), "true"},
        {Value(std::int64_t{-9'007'199'254'740'993}), "-9007199254740993"},
        {Value(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Value(0.0), "0.0"},
        {Value(-0.0), "-0.0"},
        {Value(0.1), "0.1"},
        {Value(-2.5), "-2.5"},
        {Value(3.0), "3.0"},
        {Value(1e14), "100000000000000.0"},
        {Value(1e15), "1e+15"},
        {Value(1.5e16), "1.5e+16"},
        {Value(0.0001), "0.0001"},
        {Value(0.00001), "1e-05"},
        {Value(1.25e-300), "1.25e-300"},
        {Value(123456.789), "123456.789"},
        {Value(std::numeric_limits<double>::max()), "1.7976931348623157e+308"},
        {Value("\"\\/\b\f\n\r\t\x01\x1f\x7f网"), R"("\"\\/\b\f\n\r\t\u0001\u001f)"
                                                 "\x7f网\""},
        // What is no UTF-8 becomes U+FFFD: a stray byte, a character cut short, one cut at the end.
        {Value("a\x80"
               "b\xE7\xBD"
               "c\xF0\x9F"),
         "\"a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD"
         "c\xEF\xBF\xBD\""},
        {Value("\xED\xA0\x80"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {Value(Value::List{}), "[]"},
        {Value(Value::Map{}), "{}"},
        {Value(Value::Map{{"a", Value::List{1, Value::Map{}}}, {"b", "c"}}), R"({"a":[1,{}],"b":"c"})"},
    };
    for (const auto& [value, json] : cases) {
        EXPECT_EQ(JsonUtil::Write(value), json) << json;
        EXPECT_EQ(JsonUtil::Parse(JsonUtil::Write(value)).IsNumber(), value.IsNumber()) << json;
    }
    EXPECT_EQ(JsonUtil::Write(Value(Value::Map{{"a", Value::List{1, 2}}, {"b", Value::Map{}}}), true),
              "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {}\n}");
    EXPECT_THROW(JsonUtil::Write(Value(Value::List{INFINITY})), DataError);
}

/// Whether `work` ends within two minutes, on a thread of its own.
bool EndsWithinTwoMinutes(std::function<void()> work) {
    // Shared with the thread, which may still be running the task after this function has given up
    // and returned. The future of a packaged_task does not block when it is destroyed, as one from
    // std::async would, so the deadline holds.
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
    std::future<void> done = task->get_future();
    // Left running if it does not end: the test has failed, and the process ends it.
    std::thread([task] { (*task)(); }).detach();
    return done.wait_for(std::chrono::minutes(2)) == std::future_status::ready;
}

// A large record was written in time that grew with the square of its keys: 45 s for 160,000 keys, and
// the save thread held for minutes for 400,000. Reading or writing them takes a fraction of a second, and a
// few seconds under the sanitizers on a busy machine, so only a pass that goes over what it has done for each
// key comes near the deadline.
TEST_F(JsonUtilTest, ReadingAndWritingTakeTimeInProportionToTheText) {
    constexpr int kItems = 400'000;
    auto map = std::make_shared<Value::Map>();
    auto list = std::make_shared<Value::List>();
    for (int i = 0; i < kItems; ++i) {
        map->emplace_back(Format("key{0}", i), Format("text {0}", i));
        list->push_back(Value::Map{{"id", Format("item{0}", i)}, {"count", i}});
    }
    for (const auto& value : {std::make_shared<Value>(*map), std::make_shared<Value>(*list)}) {
        // The jobs capture shared pointers by value: after a missed deadline ASSERT leaves the
        // test while the thread goes on using them.
        auto text = std::make_shared<std::string>();
        ASSERT_TRUE(EndsWithinTwoMinutes([value, text] { *text = JsonUtil::Write(*value); }));
        auto read = std::make_shared<Value>();
        ASSERT_TRUE(EndsWithinTwoMinutes([read, text] { *read = JsonUtil::Parse(*text); }));
        EXPECT_TRUE(*read == *value);
    }
}

} // namespace
} // namespace quorin
