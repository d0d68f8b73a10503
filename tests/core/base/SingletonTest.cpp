/*
 * Follows plain and scene singletons through creation, sharing, disposal and destruction. Each
 * object counts its own initialisations, so a count of one after a disposal means a new object
 * that was set up once.
 */
#include "core/base/Singleton.h"
#include "core/base/MonoSingleton.h"
#include "support/AppTest.h"

#include <future>

namespace quorin {
namespace {

class Ledger : public Singleton<Ledger> {
public:
    int inits = 0;

private:
    // The constructor is private, so the base needs friendship to create the object.
    friend Singleton;
    Ledger() = default;
    void OnSingletonInit() override { ++inits; }
};

class Doorman : public MonoSingleton<Doorman> {
public:
    static constexpr std::string_view kPathInHierarchy = "Staff/Doorman";

    int inits = 0;

private:
    // Asking for the instance during its own creation must give this object, not start a second
    // one.
    void OnCreate() override { EXPECT_EQ(&Instance(), this); }
    void OnSingletonInit() override { ++inits; }
};

// Declares no path, so its node lands under the default parent.
class Janitor : public MonoSingleton<Janitor> {};

using SingletonTest = AppTest;

TEST_F(SingletonTest, ThreadsShareOneInitialisedInstanceUntilItIsDisposed) {
    auto fromWorker = std::async(std::launch::async, [] { return &Ledger::Instance(); });
    Ledger& first = Ledger::Instance();
    EXPECT_EQ(fromWorker.get(), &first);
    EXPECT_EQ(first.inits, 1);

    first.Dispose();
    EXPECT_NE(&Ledger::Instance(), &first);
    EXPECT_EQ(Ledger::Instance().inits, 1);
}

TEST_F(SingletonTest, ASceneSingletonMovesInUnderAnExistingNode) {
    const Node& staff = Node::Create("Staff");
    EXPECT_EQ(Doorman::Instance().GetNode().GetParent(), &staff);
    EXPECT_EQ(Doorman::Instance().inits, 1);
    EXPECT_EQ(Janitor::Instance().GetNode().GetPath(), "[MonoSingelton]/Janitor");
}

TEST_F(SingletonTest, ASceneSingletonThatIsInTheSceneIsAdopted) {
    const Janitor& placed = Node::Create("Cupboard").Add<Janitor>();
    EXPECT_EQ(&Janitor::Instance(), &placed);
}

TEST_F(SingletonTest, OnlyDisposingLetsASceneSingletonComeBack) {
    const Ref<Janitor> first = Janitor::Instance();
    first->Dispose();
    const Ref<Janitor> second = Janitor::Instance();
    RunFrames();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);

    // Destroying the node, unlike Dispose(), brings no replacement: Instance() still returns an
    // object, but one that is no longer alive.
    second->GetNode().DestroyNow();
    RunFrames();
    EXPECT_FALSE(Janitor::Instance().IsAlive());
}

} // namespace
} // namespace quorin
