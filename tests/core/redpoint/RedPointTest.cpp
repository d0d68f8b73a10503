/*
 * Drives the red-point manager through its public calls and checks what it saves, what it drops on
 * a restart, and which dots light up on badges built from templates. The fixture starts the
 * manager with an empty store. A restart inside a test calls Start again on the same singleton,
 * with the same listener and save counter. Rules from outside, such as which mission counts today,
 * come in through small fakes that the test hands to App.
 */
#include "core/base/PlayerFlags.h"
#include "core/math/Collections.h"
#include "core/redpoint/badges/RedPointReceivers.h"
#include "engine/assets/Assets.h"
#include "engine/controls/Toggle.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

struct TodaysMissions : RedPointValidator {
    // The answer depends on a field that a test can change later, so a dot that was valid when
    // loaded can turn stale without any call to the manager.
    bool IsMissionOfToday(const std::string& id) override { return id == today; }
    bool IsAchievementClaimable(const std::string&) override { return false; }

    std::string today = "sweep";
};

struct CountedFlags : PlayerFlags {
    std::string Get(const std::string& key, const std::string& defaultValue) override {
        return TryGetValueSafely(values, key, defaultValue);
    }
    void Set(const std::string& key, const std::string& value) override {
        values[key] = value;
        // Counts each write, even one that stores the same value again, so needless rewriting
        // shows up in the total.
        ++writes;
    }

    std::map<std::string, std::string> values;
    int writes = 0;
};

struct CountedListener : IRedPointEventListener {
    void RegistEvent() override { ++subscriptions; }

    int subscriptions = 0;
};

class RedPointTest : public AppTest, public Object {
protected:
    using enum RedPointGroup;

    RedPointTest() { Start({}); }

    void Start(const std::vector<RedPointDataArgs>& saved) {
        // Each save request raises the counter, and each Init goes to the same listener, so both
        // totals run on across restarts.
        m_Dots.Init(RedPointData(saved, {this, [this] { ++m_Saves; }}), m_Listener);
    }

    static Node& Make(const char* name) { return App::Get<Assets>().GetTemplate(name).Instantiate(); }
    // The template must contain a node of the given name, because the result of Find is used
    // directly.
    static bool Shows(const Node& badge, std::string_view dot = "Dot") { return badge.Find(dot)->IsActive(); }

    // These three members have initialisers, so they are ready before the constructor body calls
    // Start, which uses all of them.
    RedPointManager& m_Dots = RedPointManager::Instance();
    std::shared_ptr<CountedListener> m_Listener = std::make_shared<CountedListener>();
    int m_Saves = 0;
};

TEST_F(RedPointTest, OnlyChangesAreSavedAndOnlyLitDotsKept) {
    m_Dots.SetRedPointActive(NewGameFind, "go", true);
    m_Dots.SetRedPointActive(NewGameFind, "go", true);
    m_Dots.SetRedPointActive(NewGameFind, "", true);
    m_Dots.SetRedPointActive(NewDecFind, "lamp", true);
    m_Dots.SetRedPointActive(NewDecFind, "lamp", false);

    // Lighting "go", lighting "lamp" and putting "lamp" out make three saves. Repeating "go" and
    // passing an empty id add none.
    EXPECT_EQ(m_Saves, 3);
    EXPECT_EQ(Select(m_Dots.GetData().GetDataListForSave(), &RedPointDataArgs::Condition),
              std::vector<std::string>{"go"});
}

TEST_F(RedPointTest, ARestartTakesTheNewStoreWithoutItsStaleDots) {
    const auto missions = std::make_shared<TodaysMissions>();
    App::Provide<RedPointValidator>(missions);
    m_Dots.SetRedPointActive(NewGameFind, "go", true);
    // The new store replaces the old one, so the "go" dot is gone. "claimed" is dropped too,
    // because the validator calls no achievement claimable.
    Start({{"MissionComplete", "sweep", true}, {"AchieveComplete", "claimed", true}});

    EXPECT_EQ(m_Listener->subscriptions, 2);
    EXPECT_FALSE(m_Dots.IsHaveRedPointByGroup(NewGameFind));
    EXPECT_FALSE(m_Dots.IsHaveRedPointByGroup(AchieveComplete));
    EXPECT_TRUE(m_Dots.IsRedPointActive(MissionComplete, "sweep"));
    // No dot is touched here: the mission is checked against the validator when it is read, so a
    // change of day is enough to put it out.
    missions->today = "serve";
    EXPECT_FALSE(m_Dots.IsRedPointActive(MissionComplete, "sweep"));
}

TEST_F(RedPointTest, ATabsDotGoesOutWhenTheTabIsChosen) {
    const Node& tab = Make("Test_RedPointTab");
    EXPECT_FALSE(Shows(tab));
    m_Dots.Boradcast(TabDecAny, "ANY", true);
    EXPECT_TRUE(Shows(tab));

    tab.Get<Toggle>()->SetOn(true);
    EXPECT_FALSE(Shows(tab));
    // This broadcast arrives while the tab is chosen, and its dot must be there once the tab is
    // left.
    m_Dots.Boradcast(TabDecAny, "ANY", true);
    tab.Get<Toggle>()->SetOn(false);
    EXPECT_TRUE(Shows(tab));
}

TEST_F(RedPointTest, TheTopOfAMutexGroupShowsItsMembersState) {
    Node& cell = Make("Test_RedPointCell");
    m_Dots.SetRedPointActive(NewGameFind, "go", true);
    // "chess" has no lit dot, so the cell stays dark although "go" is lit in the same group.
    RedPointManager::SetCondition(cell, "chess", false, true);
    EXPECT_FALSE(Shows(cell));

    RedPointManager::SetCondition(cell, "go", false, true);
    EXPECT_TRUE(Shows(cell));
    EXPECT_FALSE(Shows(cell, "NewDot"));

    cell.Get<RedPointReceiverSimple>()->SetRedPointActive(false);
    EXPECT_FALSE(Shows(cell));
}

TEST_F(RedPointTest, AMenuButtonLearnsOfTheDotsBehindIt) {
    const auto flags = std::make_shared<CountedFlags>();
    App::Provide<PlayerFlags>(flags);
    const Node& menu = Make("Test_RedPointMenu");
    RunFrames();
    EXPECT_FALSE(Shows(menu));

    m_Dots.SetRedPointActive(NewStaffFind, "cleaner", true);
    // Eight seconds of frames leave room for repeated updates, yet the flags may be written just
    // once.
    RunSeconds(8);
    EXPECT_TRUE(Shows(menu, "PageDot"));
    EXPECT_TRUE(Shows(menu));
    EXPECT_EQ(flags->writes, 1);
}

} // namespace
} // namespace quorin
