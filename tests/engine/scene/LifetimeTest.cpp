/*
 * Checks when components, signal listeners and routines begin and end. A Witness notes its
 * callbacks and routine steps in the fixture's journal, and each test acts on nodes, runs frames
 * and compares the journal's order. StartedWitness clears the journal, so such tests see only what
 * follows the start.
 */
#include "engine/base/Signal.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Journal& journal) : m_Journal(journal) {}

    void Note(std::string event) { m_Journal.push_back(std::move(event)); }
    void Hear() { Note("heard"); }
    // The note after DestroyNow reads a member, so the component's memory has to outlast its
    // destruction while a call is still running in it.
    void Vanish() {
        GetNode().DestroyNow();
        Note("survived");
    }

    // The name is taken by value so that the coroutine keeps its own copy across waits.
    Routine Tick(std::string name, float seconds) {
        for (;;) {
            Note(name);
            co_await WaitSeconds(seconds);
        }
    }
    Routine Outer() {
        co_await Fail();
        Note("after the failure");
    }
    // Stopping itself takes effect only at the next wait, so "still running" is noted and
    // "resumed" is not. The first wait lets the caller store the handle in current before it is
    // used here.
    Routine ReplaceSelf() {
        co_await WaitFrame();
        current.Stop();
        current = StartRoutine(Tick("successor", 100));
        Note("still running");
        co_await WaitFrame();
        Note("resumed");
    }

    RoutineHandle current;
    bool hidesOnEnable = false;

private:
    Routine Fail() {
        co_await WaitFrame();
        throw std::runtime_error("nested trouble");
    }

    void OnCreate() override { Note("create"); }
    // With hidesOnEnable set, the node is switched off from inside its own activation, so
    // OnDisable runs before this call returns.
    void OnEnable() override {
        Note("enable");
        if (hidesOnEnable)
            GetNode().SetActive(false);
    }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Journal& m_Journal;
};

class LifetimeTest : public AppTest {
protected:
    // The journal is destroyed before the base class's members, so the app goes first: its
    // remaining witnesses still write to the journal as they are destroyed.
    ~LifetimeTest() override { m_App.reset(); }

    // Clears the one shared journal, so a second call also wipes whatever an earlier witness has
    // noted.
    Witness& StartedWitness() {
        Witness& witness = Node::Create("Witness").Add<Witness>(m_Journal);
        RunFrames();
        m_Journal.clear();
        return witness;
    }

    Journal m_Journal;
};

TEST_F(LifetimeTest, LifecycleFollowsTheAncestorsActivity) {
    Node& parent = Node::Create("Parent");
    parent.SetActive(false);
    const Ref<Witness> witness = Node::Create("Child", parent).Add<Witness>(m_Journal);
    RunFrames();
    EXPECT_TRUE(m_Journal.empty());

    parent.SetActive(true);
    RunFrames();
    // Destroy waits for the next frame, so the reference is still good right after it; DestroyNow
    // does not wait.
    parent.Destroy();
    EXPECT_TRUE(witness);
    RunFrames();

    EXPECT_THAT(m_Journal, ElementsAre("create", "enable", "start", "disable", "destroy"));
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Hear(), std::logic_error);
}

TEST_F(LifetimeTest, ANodeMayHideItselfWhileItIsEnabled) {
    Witness& witness = StartedWitness();
    witness.GetNode().SetActive(false);
    witness.hidesOnEnable = true;
    witness.GetNode().SetActive(true);
    EXPECT_THAT(m_Journal, ElementsAre("disable", "enable", "disable"));
}

TEST_F(LifetimeTest, AChildMovedOutOfADoomedNodeSurvivesInPlace) {
    Node& doomed = Node::Create("Doomed");
    doomed.SetPosition(Vec2(3, 1));
    doomed.SetScale(Vec2(-2, 2));
    const Ref<Node> child = Node::Create("Child", doomed);
    child->SetLocalPosition(Vec2(1, 1));
    doomed.Destroy();
    child->SetParent({});
    RunFrames();
    // The child keeps its place in the world: 3 + (-2 * 1) = 1 and 1 + (2 * 1) = 3.
    EXPECT_EQ(child->GetPosition(), Vec3(1, 3, 0));
    EXPECT_EQ(child->GetScale(), Vec2(-2, 2));
}

TEST_F(LifetimeTest, ListenersSurviveDestructionAndExceptions) {
    Witness& doomed = StartedWitness();
    Witness& other = StartedWitness();
    Signal<> signal;
    signal.Add(&doomed, &Witness::Vanish);
    signal.Add(&doomed, &Witness::Hear);
    signal.Add([] { throw std::runtime_error("bad listener"); });
    signal.Add(&other, &Witness::Hear);
    signal();
    // Vanish destroys the first witness, so its Hear is skipped; the listener that throws does not
    // keep the last one from being called.
    EXPECT_THAT(m_Journal, ElementsAre("disable", "destroy", "survived", "heard"));

    RunFrames();
    m_Journal.clear();
    signal.Remove(&other, &Witness::Hear);
    signal();
    EXPECT_TRUE(m_Journal.empty());
    // One for each time the signal was raised.
    EXPECT_EQ(m_Log->Take("bad listener"), 2);
}

TEST_F(LifetimeTest, ARoutineKeepsTimeAndEndsWithItsHost) {
    Witness& witness = StartedWitness();
    witness.StartRoutine(witness.Tick("tick", 1));
    RunFrames(59);
    // The first tick is noted at once and the second is due at the 60th frame, a second later.
    EXPECT_EQ(m_Journal.size(), 1u);
    RunFrames();
    witness.GetNode().SetActive(false);
    witness.GetNode().SetActive(true);
    RunSeconds(2);
    // Switching the host off ends the routine for good; switching it on again does not resume it.
    EXPECT_THAT(m_Journal, ElementsAre("tick", "tick", "disable", "enable"));
}

TEST_F(LifetimeTest, ARoutineMayReplaceItself) {
    Witness& witness = StartedWitness();
    witness.current = witness.StartRoutine(witness.ReplaceSelf());
    RunFrames(5);
    EXPECT_THAT(m_Journal, ElementsAre("successor", "still running"));
    EXPECT_TRUE(witness.current.IsRunning());
}

TEST_F(LifetimeTest, ARoutineOnAnotherHostKeepsItsOwnersMemory) {
    Witness& host = StartedWitness();
    Witness& owner = StartedWitness();
    host.StartRoutine(owner.Tick("tick", 1));
    owner.GetNode().Destroy();
    RunSeconds(1);
    // The routine lives as long as its host, so it ticks once more after its owner is destroyed,
    // and the owner's memory must still be there.
    EXPECT_THAT(m_Journal, ElementsAre("tick", "disable", "destroy", "tick"));
}

TEST_F(LifetimeTest, ARoutineOfAPlainObjectEndsWhenThatIsDeleted) {
    struct Counter : Object {
        Routine Count() {
            for (;; ++turns)
                co_await WaitFrame();
        }
        int turns = 0;
    };
    auto counter = std::make_unique<Counter>();
    const RoutineHandle handle = StartedWitness().StartRoutine(counter->Count());
    // Here the owner is really freed, so the routine must end before it touches turns again.
    counter.reset();
    RunFrames();
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(LifetimeTest, AnExceptionEndsTheWholeRoutineAndIsLogged) {
    Witness& witness = StartedWitness();
    const RoutineHandle handle = witness.StartRoutine(witness.Outer());
    RunFrames(2);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(m_Journal.empty());
    // The exception passes from Fail through the waiting Outer and is logged once, not once for
    // each level.
    EXPECT_EQ(m_Log->Take("nested trouble"), 1);
}

TEST_F(LifetimeTest, ASecondAppStartsFromNothing) {
    struct Tally {
        int count = 0;
    };
    App::Get<Tally>().count = 5;
    const Ref<Witness> witness = StartedWitness();
    witness->StartRoutine(witness->Tick("tick", 0));
    RenewApp();
    RunFrames(2);
    // The old app's witness is taken down with it, and its routine does not tick in the new app.
    EXPECT_THAT(m_Journal, ElementsAre("tick", "disable", "destroy"));
    EXPECT_FALSE(witness);
    EXPECT_EQ(App::Get<Tally>().count, 0);
}

} // namespace
} // namespace quorin
