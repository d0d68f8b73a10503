#include "pack/checks/DuelSceneRules.h"

#include "engine/animation/Animator.h"
#include "support/AppTest.h"
#include "tools/pack/ShippedBreaches.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

/// The shipped duel and card templates, with one animator given a graph whose clips lack the event.
class DuelSceneRulesTest : public AppTest {
protected:
    static std::vector<std::string> Breaches(const std::string& name, const char* animated,
                                             const char* graph) {
        return ShippedBreaches(name, &CheckDuelScene, [&](Node& root) {
            if (*animated)
                root.Find(animated)->Get<Animator>()->SetGraph(GraphName(graph));
        });
    }
};

TEST_F(DuelSceneRulesTest, EveryClipThatTheDuelWaitsForRaisesItsEvent) {
    using testing::Contains;
    using testing::HasSubstr;
    struct Case {
        const char* screen;
        const char* animated;
        const char* event;
    };
    EXPECT_THAT(Breaches("Pop_SubbranchPK", "", ""), testing::IsEmpty());
    EXPECT_THAT(Breaches("Pop_SubbranchDebrisCardChoice", "", ""), testing::IsEmpty());
    // The round's result, the next round's title and the cards' reveal, each given a graph of other clips.
    for (const Case& each : {Case{"Pop_SubbranchPK", "RoundResult", "PKRoundResultCall.AnimEnd"},
                             Case{"Pop_SubbranchPK", "NextRound", "EventCall"},
                             Case{"Pop_SubbranchDebrisCardChoice", "Table", "EventCall"}}) {
        SCOPED_TRACE(each.animated);
        EXPECT_THAT(Breaches(each.screen, each.animated, "SubbranchPKCharacter"),
                    Contains(HasSubstr(std::string("must raise the event ") + each.event)));
    }
}

} // namespace
} // namespace quorin
