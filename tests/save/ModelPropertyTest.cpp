/*
 * Checks that a ModelProperty tells its listeners of each Set, even of an equal value, while a
 * quiet write stays unheard until UpdateValue.
 */
#include "save/ModelProperty.h"

#include <gtest/gtest.h>
#include <vector>

namespace quorin {

namespace {

TEST(ModelPropertyTest, EveryWriteIsToldAndAQuietOneOnlyWhenAsked) {
    ModelProperty<int> score(3);
    score.Set(4);
    EXPECT_EQ(score.Get(), 4) << "written with nobody listening";

    std::vector<int> heard;
    score.onValueChanged.Add(Callback<>::Unowned([&heard, &score] { heard.push_back(score.Get()); }));
    score.Set(5);
    score.Set(5);
    score.SetValueNotListenter(9);
    EXPECT_EQ(heard, (std::vector<int>{5, 5}));
    // Tells the current value, 9, without writing it again.
    score.UpdateValue();
    EXPECT_EQ(heard, (std::vector<int>{5, 5, 9}));
}

} // namespace

} // namespace quorin
