#include "pack/checks/MatchSceneRules.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

/// The shipped match templates, with one thing taken out of a copy.
class MatchSceneRulesTest : public AppTest {
protected:
    std::vector<std::string> Breaches(const std::string& name, const char* removed) {
        std::vector<std::string> breaches;
        const Template& shipped = App::Get<Assets>().GetTemplate(TemplateName(name));
        EXPECT_THAT(shipped.Check([](AssetKind, const Value&) {},
                                  [&](Node& root) {
                                      if (*removed)
                                          root.Find(removed)->DestroyNow();
                                      CheckMatchScene(root, [&](const std::string& breach) {
                                          breaches.push_back(breach);
                                      });
                                  }),
                    testing::IsEmpty());
        return breaches;
    }
};

TEST_F(MatchSceneRulesTest, TheMapHasEveryPointAndTheBushGameEveryAnchor) {
    using testing::ElementsAre;
    using testing::HasSubstr;
    EXPECT_THAT(Breaches("MOBALittleMapView", ""), testing::IsEmpty());
    EXPECT_THAT(Breaches("MOBALittleMapView", "Map/Red/Tower_Middle_2"),
                ElementsAre(HasSubstr("no Red point named Tower_Middle_2")));
    EXPECT_THAT(Breaches("MOBAHandle_GrassGame", ""), testing::IsEmpty());
    EXPECT_THAT(Breaches("MOBAHandle_GrassGame", "Field/Bushes/Anchor4"),
                ElementsAre(HasSubstr("needs 5 bush anchors, not 4")));
}

} // namespace
} // namespace quorin
