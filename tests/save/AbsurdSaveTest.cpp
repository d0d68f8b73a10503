#include "core/io/JsonUtil.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace quorin {
namespace {

/// Turns one leaf of a saved record into nonsense of one kind.
using Twist = std::function<Value(const Value& leaf)>;

struct Absurdity {
    const char* name;
    Twist twist;
};

const Absurdity kAbsurdities[] = {
    {"negative numbers",
     [](const Value& leaf) {
         return leaf.IsInteger()  ? Value(-leaf.AsInteger() - 7)
                : leaf.IsNumber() ? Value(-leaf.AsDouble() - 7)
                                  : leaf;
     }},
    {"huge numbers",
     [](const Value& leaf) {
         return leaf.IsInteger()  ? Value(std::numeric_limits<std::int64_t>::max() - 1)
                : leaf.IsNumber() ? Value(1e300)
                                  : leaf;
     }},
    {"unknown ids",
     [](const Value& leaf) { return leaf.IsString() ? Value("no_such_" + leaf.AsString()) : leaf; }},
};

/// Twists every leaf, and lists every entry twice, so that ids come doubled too.
Value Twisted(const Value& value, const Twist& twist) {
    if (value.IsMap()) {
        Value::Map map = value.AsMap();
        for (auto& [key, member] : map)
            member = Twisted(member, twist);
        return map;
    }
    if (value.IsList()) {
        Value::List list;
        for (const Value& item : value.AsList())
            list.push_back(Twisted(item, twist));
        if (!list.empty())
            list.push_back(list.front());
        return list;
    }
    return twist(value);
}

class AbsurdSaveTest : public GameTest, public testing::WithParamInterface<Absurdity> {};

// A save may have been edited by hand, or come from a newer or broken version of the game.
TEST_P(AbsurdSaveTest, StillReachesTheHallAndPlays) {
    Play("enter\n"
         "furnish 3\n"
         "give goods_gold 50000\n"
         "game pcgame_1003\n"
         "customer cus_1001\n"
         "customer cus_1002\n"
         "wait 90\n");
    Quit();

    int twisted = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Options().game.dataFolder)) {
        const std::optional<Value> record =
            entry.is_regular_file() ? ReadSavedRecord(entry.path()) : std::nullopt;
        if (!record)
            continue;
        // Plain JSON, as a player with a text editor would leave it.
        std::ofstream(entry.path(), std::ios::trunc) << JsonUtil::Write(Twisted(*record, GetParam().twist));
        ++twisted;
    }
    ASSERT_GE(twisted, 12);

    Launch();
    // The game names the bad values that it passes over.
    Allow("Index Error");
    Allow("NullMissionData Error");
    Allow("Null Achieve Data Error");
    Allow("未找到 pcgame 等级配置");
    Play("newcomer\n"
         "monkey 120\n");
}

INSTANTIATE_TEST_SUITE_P(, AbsurdSaveTest, testing::ValuesIn(kAbsurdities), [](const auto& absurdity) {
    std::string name = absurdity.param.name;
    std::erase(name, ' ');
    return name;
});

} // namespace
} // namespace quorin
