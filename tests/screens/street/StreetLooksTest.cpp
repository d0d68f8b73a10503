/*
 * Watches the street for two minutes of game time, 240 looks half a second apart, and counts at
 * each look how many passers-by wear the same look.
 */
#include "characters/street/Agent_OutsideChar.h"
#include "core/base/GameRootManager.h"
#include "engine/base/App.h"
#include "screens/street/GameView_Outside.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <map>

namespace quorin {
namespace {

using StreetLooksTest = GameTest;

/// Two passers-by of one kind may be in the street together, but never as twins.
TEST_F(StreetLooksTest, NoTwoPassersByInSightWearTheSameLook) {
    Play("enter\nregulars\ntap Btn_Outside\nwait 1");
    const Ref<Node> view = App::Get<GameViewNodes>().FindActive(GameViewName::GameView_Outside);
    ASSERT_TRUE(view);
    const Ref<GameView_Outside> street = view->Get<GameView_Outside>();
    ASSERT_TRUE(street);
    int seen = 0;
    for (int look = 0; look < 240; ++look) {
        Wait(0.5);
        // Counted afresh at each look, since a look may return once its wearer has gone. Empty
        // places and passers-by without a look name are left out.
        std::map<std::string, int> worn;
        for (const Ref<Agent_OutsideChar>& passerBy : street->GetPassersBy())
            if (passerBy && !passerBy->GetLookName().empty())
                ++worn[passerBy->GetLookName()];
        for (const auto& [name, count] : worn) {
            EXPECT_EQ(count, 1) << name << " at " << look;
            ++seen;
        }
    }
    // An empty street would pass every check above, so enough looks must have been seen in total.
    EXPECT_GT(seen, 200) << "the street was empty";
}

} // namespace
} // namespace quorin
