/*
 * Tests the checks on the tutorial's scenes by running them on altered copies of shipped
 * templates. Build makes a copy and hands its root to a function, which applies a change and then
 * runs the check; breaches gather in m_Breaches through Recorder. The checks that span several
 * templates look at each one in turn and report when Compare is called. Cases as shipped must give
 * no breach, so these tests also guard the shipped templates themselves.
 */
#include "pack/checks/TutorialSceneRules.h"

#include "engine/assets/Assets.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/SortingGroup.h"
#include "engine/scene/Template.h"
#include "screens/street/GameView_Outside.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

using Change = std::function<void(Node&)>;

// Puts the node in the UI layer at the given order, so cases differ only in which node is sorted
// and how high.
void AddSortingGroup(Node& node, int order) {
    SortingGroup& group = node.Add<SortingGroup>();
    group.SetLayer(SortingLayer::UI);
    group.SetOrder(order);
}

/// The shipped templates, with one thing changed in a copy.
class TutorialSceneRulesTest : public AppTest {
protected:
    // Check must find no fault in the altered copy, so a change that breaks the template fails the
    // test here, apart from any breach the rule reports.
    static void Build(const std::string& name, const Change& inspect) {
        const Template& shipped = App::Get<Assets>().GetTemplate(TemplateName(name));
        EXPECT_THAT(shipped.Check([](AssetKind, const Value&) {}, inspect), IsEmpty()) << name;
    }

    // The returned function holds this fixture and appends to its list, so each case clears
    // m_Breaches before it builds anything.
    std::function<void(const std::string&)> Recorder() {
        return [this](const std::string& breach) { m_Breaches.push_back(breach); };
    }

    std::vector<std::string> m_Breaches;
};

// Sorting an ancestor lifts all that lies under it: a group on Hall affects the PC groups but not
// DropAward, while one on the root affects both.
TEST_F(TutorialSceneRulesTest, NoSortingGroupLiesAboveAPCGroupOrTheDrops) {
    const struct {
        const char* sortedNode; // Empty for the template as shipped; "." for its root.
        bool breaksPCGroups;
        bool breaksDrops;
    } cases[] = {
        {"", false, false},
        {".", true, true},
        {"Hall", true, false},
        {"Hall/PCGroups", true, false},
        {"DropAward", false, true},
        // The tutorial lifts a group through the sorting group on its own node.
        {"Hall/PCGroups/Hall_PC_Group_1", false, false},
    };
    for (const auto& [sortedNode, breaksPCGroups, breaksDrops] : cases) {
        m_Breaches.clear();
        Build("GameView_Main", [&](Node& root) {
            // An empty name skips the change and leaves the copy as shipped. Any other path must
            // exist in the template, since the result of Find is dereferenced unchecked.
            if (*sortedNode)
                AddSortingGroup(std::string_view(sortedNode) == "." ? root : *root.Find(sortedNode), 5);
            CheckTutorialScene(root, Recorder());
        });
        // The two kinds of breach are told apart by their wording alone, so rewording the rule's
        // messages means changing these phrases too.
        const auto mentions = [this](std::string_view what) {
            return std::ranges::any_of(m_Breaches, [&](const std::string& breach) {
                return breach.find(what) != std::string::npos;
            });
        };
        EXPECT_EQ(mentions("the PC group"), breaksPCGroups) << sortedNode;
        EXPECT_EQ(mentions("the drops"), breaksDrops) << sortedNode;
    }
}

// The rows at -150 and -99 bracket the HUD's shipped order: the first must fall below it and the
// second above. Moving the HUD out of that range means choosing new numbers.
TEST_F(TutorialSceneRulesTest, PassersByTakeTapsAboveTheHudsBlockMask) {
    const Change asShipped = [](Node&) {};
    const struct {
        const char* what;
        Change street;
        Change hud;
        bool isBreach;
    } cases[] = {
        {"as shipped", asShipped, asShipped, false},
        {"the street puts its passers-by below the HUD",
         [](Node& root) { AddSortingGroup(root.Get<GameView_Outside>()->GetPassersByParent(), -150); },
         asShipped, true},
        // Where layer and order tie, the UI covers a sprite.
        {"the HUD ties with the passers-by", asShipped, [](Node& root) { root.Get<Canvas>()->SetOrder(0); },
         true},
        {"the HUD stays below a street that lies low",
         [](Node& root) { AddSortingGroup(root.Get<GameView_Outside>()->GetPassersByParent(), -99); },
         asShipped, false},
    };
    for (const auto& [what, street, hud, isBreach] : cases) {
        m_Breaches.clear();
        // A new object for each case, as it carries what it saw from one Look to the next until
        // Compare.
        StreetOverHud rules;
        const auto look = [&](const Change& change) {
            return [&](Node& root) {
                change(root);
                rules.Look(root, Recorder());
            };
        };
        Build("Window_Main", look(hud));
        Build("GameView_Outside", look(street));
        rules.Compare();
        if (isBreach)
            EXPECT_THAT(m_Breaches, Contains(AllOf(HasSubstr("passer-by"), HasSubstr("block mask")))) << what;
        else
            EXPECT_THAT(m_Breaches, IsEmpty()) << what;
    }
}

// Only the offset between camera and hall counts: moving both to (1, 2) is fine, while moving
// either one alone is a breach.
TEST_F(TutorialSceneRulesTest, TheCameraStartsOnTheHall) {
    const Change asShipped = [](Node&) {};
    const auto moveTo = [](const char* node, Vec2 place) {
        // Copies the name and place, because the returned function outlives this call's
        // parameters.
        return [=](Node& root) { root.Find(node)->SetPosition(Vec3(place, 0)); };
    };
    const struct {
        const char* what;
        Change first;
        Change cafe;
        bool isBreach;
    } cases[] = {
        {"as shipped", asShipped, asShipped, false},
        {"the camera starts over the VIP room", moveTo("MainCamera", {7, 0}), asShipped, true},
        {"the hall lies off the camera", asShipped, moveTo("Hall", {0, -3}), true},
        {"both move together", moveTo("MainCamera", {1, 2}), moveTo("Hall", {1, 2}), false},
    };
    for (const auto& [what, first, cafe, isBreach] : cases) {
        m_Breaches.clear();
        CameraOnHall rules;
        // The change comes before Look, so the rule sees the altered node. Both change and rules
        // are held by reference and must live until Build returns.
        const auto look = [&](const Change& change) {
            return [&](Node& root) {
                change(root);
                rules.Look(root, Recorder());
            };
        };
        Build("FirstScene", look(first));
        Build("GameRoot", look(asShipped));
        Build("GameView_Main", look(cafe));
        rules.Compare();
        // A breach case accepts further messages beside the expected one, but a case without a
        // breach accepts none at all.
        if (isBreach)
            EXPECT_THAT(m_Breaches, Contains(HasSubstr("away from the hall"))) << what;
        else
            EXPECT_THAT(m_Breaches, IsEmpty()) << what;
    }
}

} // namespace
} // namespace quorin
