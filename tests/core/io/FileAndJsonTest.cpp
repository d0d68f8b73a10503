#include "core/io/FileUtil.h"
#include "core/io/JsonUtil.h"
#include "support/AppTest.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

namespace quorin {
namespace {

using FileUtilTest = AppTest;
using JsonUtilTest = AppTest;

TEST_F(FileUtilTest, WritesIntoNewFoldersAndReportsWhatItCannotWrite) {
    const std::string root = FileUtil::DataFolder();
    EXPECT_TRUE(FileUtil::WriteFile("a/b/text", "\xEF\xBB\xBF网吧"));
    EXPECT_EQ(FileUtil::ReadFile("a/b/text"), "网吧");
    EXPECT_EQ(FileUtil::ReadFileByPathToByte(root + "/a/b/text"), "\xEF\xBB\xBF网吧");
    EXPECT_EQ(FileUtil::ReadFile("missing"), "");
    EXPECT_FALSE(FileUtil::ReadFileByPathToByte(root + "/a"));

    std::string why;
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
    EXPECT_EQ(FileUtil::ReadFile("flat/top") + FileUtil::ReadFile("flat/res/kept"), "x");
    EXPECT_EQ(FileUtil::ReadFile("deep/cache/deep/gone"), "x");

    std::filesystem::create_directory_symlink(root + "/elsewhere", root + "/Android/link");
    FileUtil::DeleteDirectory(root + "/Android", false);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(root + "/Android")), 1);
    EXPECT_EQ(FileUtil::ReadFile("Android/res/kept") + FileUtil::ReadFile("elsewhere/linked"), "xx");
}

NAMED_ENUM(Snack, Tea = 3, Noodles = 7)

struct Tab {
    std::int64_t coins = 5;
    float share = 0.1f;
    std::string Name_;
    Snack last = Snack::Tea;
    std::map<Snack, int> orders;
    std::vector<int> seats = {1, 2};

    FIELDS(coins, share, Name_, last, orders, seats)
};

TEST_F(JsonUtilTest, ARecordKeepsItsDigitsKeysAndOrder) {
    const Tab tab{9'007'199'254'740'993, 0.1f, "网\"吧", Snack::Noodles, {{Snack::Tea, 2}}, {}};
    const std::string json =
        R"({"coins":9007199254740993,"share":0.1,"_Name":"网\"吧","last":7,"orders":{"Tea":2},"seats":[]})";
    EXPECT_EQ(JsonUtil::ToJson(tab), json);
    EXPECT_EQ(JsonUtil::Write(JsonUtil::Parse(JsonUtil::ToJson(tab, true))), json);
    EXPECT_THROW(JsonUtil::ToJson(Tab{.share = NAN}), std::runtime_error);
}

TEST_F(JsonUtilTest, ReadingAddsToWhatTheConstructorMade) {
    const auto tab = JsonUtil::FromJson<Tab>(R"({"unknown": {}, "Coins": 9, "seats": [3], "_Name": null})");
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->coins, 5);
    EXPECT_EQ(tab->seats, (std::vector{1, 2, 3}));
}

TEST_F(JsonUtilTest, UnusableTextGivesNothingAndIsNotQuoted) {
    const std::string texts[] = {"",
                                 "null",
                                 R"({"token": "secret)",
                                 R"({"coins": 1e999})",
                                 R"({"coins": "many"})",
                                 "[]",
                                 std::string(100'000, '[') + std::string(100'000, ']')};
    for (const std::string& text : texts)
        EXPECT_FALSE(JsonUtil::FromJson<Tab>(text, "Tab")) << text.substr(0, 20);
    EXPECT_EQ(m_Log->Count("Tab-----json字符串序列化为对象 异常-----"), 5);
    EXPECT_EQ(m_Log->Count("secret"), 0);
}

TEST_F(JsonUtilTest, AFloatBeyondSinglePrecisionLoadsAsTheLargestAndIsSavedAgain) {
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
    EXPECT_EQ(value.AsMap().size(), 41u);
    EXPECT_EQ(value.AsMap().front(), (std::pair<std::string, Value>("a", 2)));
    EXPECT_EQ(value.At("k3").AsString(), "three");
    EXPECT_EQ(JsonUtil::Write(JsonUtil::Parse(R"({"b": 1, "c": [1, {"d": 0}], "b": 3})")),
              R"({"b":3,"c":[1,{"d":0}]})");
    EXPECT_EQ(JsonUtil::Parse("18446744073709551615").AsDouble(), 18446744073709551615.0);
}

TEST_F(JsonUtilTest, NestingIsRefusedPastSixtyFourLevels) {
    const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    EXPECT_NO_THROW(JsonUtil::Parse(nested(64)));
    EXPECT_THROW(JsonUtil::Parse(nested(65)), DataError);
    EXPECT_THROW(JsonUtil::Parse(R"({"a": 1} trailing)"), DataError);
}

/// The fastest of three parses, in seconds.
double ParseSeconds(const std::string& json) {
    double fastest = std::numeric_limits<double>::max();
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        JsonUtil::Parse(json);
        fastest = std::min(fastest,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return fastest;
}

std::string ManySmallObjects(int count) {
    std::string json = R"({"list": [)";
    for (int i = 0; i < count; ++i)
        json += Format(R"({0}{{"id": "item{1}", "count": {1}}})", i == 0 ? "" : ",", i);
    return json + "]}";
}

TEST_F(JsonUtilTest, ParsingTakesTimeInProportionToTheText) {
    // Eight times the text takes about eight times as long; a reader that goes over what it has read for
    // each new item takes sixty-four times as long, and minutes for a large save.
    const double small = ParseSeconds(ManySmallObjects(5'000));
    const double large = ParseSeconds(ManySmallObjects(40'000));
    EXPECT_LT(large / small, 24) << small << " s and then " << large << " s";
}

} // namespace
} // namespace quorin
