/*
 * Converts hand-made manager models into list order and compares the IDs, then checks which looks
 * a rank gives. These are plain gtest cases that need no running game or saved data.
 */
#include "subbranch/managers/SubbranchShopManagerView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorin {
namespace {

SubbranchShopManagerViewModel Owned(const char* id, int rank, int level) {
    return {.level = level, .characterID = id, .rank = rank};
}

SubbranchShopManagerViewModel Unowned(const char* id, int rank) {
    return {.characterID = id, .isLocking = true, .rank = rank};
}

// Padding cells turn into "-", so the expected lists show the filling up to whole rows as well as
// the order.
std::vector<std::string> Order(const std::vector<SubbranchShopManagerViewModel>& lines) {
    std::vector<std::string> ids;
    for (const SubbranchShopManagerViewModel& model : lines)
        ids.push_back(model.isNull ? "-" : model.characterID);
    return ids;
}

TEST(SubbranchShopManagerLinesTest, OwnedManagersComeFirstByRankAndLevelThenTheOthersByRankInRowsOfThree) {
    struct Case {
        const char* name;
        std::vector<SubbranchShopManagerViewModel> models;
        std::vector<std::string> shown;
    };
    // In the second case rank 3 gives d3 (level 5) before a3 (level 2), then come c1 and, at rank
    // 0, e0 before b0. The unowned follow as u2, u0. Seven managers need two fillers to make three
    // rows, while an empty list gets no row at all.
    const Case cases[] = {
        {"nobody", {}, {}},
        {"owned by rank, each rank by level; the others by rank in the order they came",
         {Unowned("u0", 0), Owned("a3", 3, 2), Owned("b0", 0, 1), Owned("c1", 1, 4), Unowned("u2", 2),
          Owned("d3", 3, 5), Owned("e0", 0, 7)},
         {"d3", "a3", "c1", "e0", "b0", "u2", "u0", "-", "-"}},
        {"equal levels keep their order",
         {Owned("x", 1, 2), Owned("y", 1, 2), Owned("z", 1, 2)},
         {"x", "y", "z"}},
        {"a rank outside the four is left out",
         {Owned("odd", 7, 1), Unowned("neg", -1), Owned("ok", 2, 1)},
         {"ok", "-", "-"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Order(SubbranchShopManagerLines::Convert(c.models)), c.shown) << c.name;
}

TEST(SubbranchShopManagerLinesTest, RanksHaveTheirColoursAndNothingOutsideTheFour) {
    EXPECT_EQ(SubbranchShopManagerLooks::ColouredName("Joe", 1), "<color=#4FA6FF>Joe</color>");
    EXPECT_EQ(SubbranchShopManagerLooks::ColouredName("Yun", 3), "<color=#FF8C45>Yun</color>");
    // Valid ranks run from 0 to 3, so these are the nearest values on either side. They must give
    // no sprite and a fully transparent colour rather than a neighbour's look.
    for (const int outside : {-1, 4}) {
        EXPECT_EQ(SubbranchShopManagerLooks::RankSprite(outside), "") << outside;
        EXPECT_EQ(SubbranchShopManagerLooks::DebrisSprite(outside), "") << outside;
        EXPECT_EQ(SubbranchShopManagerLooks::RankColor(outside).a, 0) << outside;
    }
}

} // namespace
} // namespace quorin
