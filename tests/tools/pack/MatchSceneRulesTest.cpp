/*
 * Checks the rules for match scenes against the shipped templates: whole, each must give no
 * breach, and with one node destroyed, the breach that the loss causes.
 */
#include "pack/checks/MatchSceneRules.h"

#include "support/AppTest.h"
#include "tools/pack/ShippedBreaches.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

/// The shipped match templates, with one thing taken out of a copy.
class MatchSceneRulesTest : public AppTest {
protected:
    // An empty name for removed leaves the template whole. Any other must be the path of a node in
    // it.
    static std::vector<std::string> Breaches(const std::string& name, const char* removed) {
        return ShippedBreaches(name, &CheckMatchScene, [&](Node& root) {
            if (*removed)
                root.Find(removed)->DestroyNow();
        });
    }
};

TEST_F(MatchSceneRulesTest, TheMapHasEveryPointAndTheBushGameEveryAnchor) {
    using testing::ElementsAre;
    using testing::HasSubstr;
    EXPECT_THAT(Breaches("MOBALittleMapView", ""), testing::IsEmpty());
    EXPECT_THAT(Breaches("MOBALittleMapView", "Map/Red/Tower_Middle_2"),
                ElementsAre(HasSubstr("no Red point named Tower_Middle_2")));
    EXPECT_THAT(Breaches("MOBAHandle_GrassGame", ""), testing::IsEmpty());
    // Taking Anchor4 leaves 4 of the 5 anchors.
    EXPECT_THAT(Breaches("MOBAHandle_GrassGame", "Field/Bushes/Anchor4"),
                ElementsAre(HasSubstr("needs 5 bush anchors, not 4")));
}

} // namespace
} // namespace quorin
