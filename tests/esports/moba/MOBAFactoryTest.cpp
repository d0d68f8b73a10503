#include "esports/moba/factory/MOBAFactory.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

// The ladder's ten portrait levels: a level below the first shows the first, one above the last the last.
TEST(MOBAFactory, ALadderLevelOutsideOneToTenShowsTheNearestPortrait) {
    struct Case {
        int level;
        const char* portrait;
    };
    for (const Case& c :
         {Case{-5, "MOBA_Potrait_Level1"}, Case{0, "MOBA_Potrait_Level1"}, Case{1, "MOBA_Potrait_Level1"},
          Case{7, "MOBA_Potrait_Level7"}, Case{10, "MOBA_Potrait_Level10"}, Case{12, "MOBA_Potrait_Level10"}})
        EXPECT_EQ(MOBAFactory::GetMOBALadderLevel(c.level).name, c.portrait) << c.level;
}

// A rune that is none of the four has no art and no lines.
TEST(MOBAFactory, ARuneOutsideTheFourHasNoArtAndNoLines) {
    const auto none = static_cast<MOBARuneEnum>(4);
    EXPECT_TRUE(MOBAFactory::GetQTEWords(none).IsEmpty());
    EXPECT_TRUE(MOBAFactory::GetIllustractionSmall(none).IsEmpty());
    EXPECT_TRUE(MOBAFactory::GetIllustractionBig(none).IsEmpty());
    EXPECT_EQ(MOBAFactory::GetIllustractionBig(MOBARuneEnum::coordination).name,
              "MOBA_QTE_Coordination_Illustration");
}

} // namespace
} // namespace quorin
