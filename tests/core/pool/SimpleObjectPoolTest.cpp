/*
 * Checks what the pool keeps, hands out again and destroys. The number helper creates 1, 2, 3 and
 * so on, which makes reused instances easy to tell from new ones, and it records each destroyed
 * number. Expiry happens only when Tick is called after the time has passed.
 */
#include "core/pool/SimpleObjectPool.h"
#include "core/pool/SceneObjectPoolHelper.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

class SimpleObjectPoolTest : public AppTest {
protected:
    struct Numbers : IObjectPoolHelper<int> {
        explicit Numbers(std::vector<int>& destroyed) : destroyed(destroyed) {}
        int getInstance(const std::string&) override { return ++made; }
        void destroy(const int& number) override { destroyed.push_back(number); }
        void resetBeforeSpawn(const int&) override {}
        void disableBeforeUnspawn(const int&) override {}

        // Refers to the fixture's list, because the pool owns the helper and the test needs to see
        // the record.
        std::vector<int>& destroyed;
        int made = 0;
    };

    SimpleObjectPoolTest() { m_Pool.Init(std::make_unique<Numbers>(m_Destroyed), 2); }

    // Declared before the pool, so it outlives the helper that writes to it.
    std::vector<int> m_Destroyed;
    SimpleObjectPool<int> m_Pool;
};

TEST_F(SimpleObjectPoolTest, KeepsItsCapacityAndNeverHandsOneInstanceOutTwice) {
    for (int count = 0; count < 3; ++count)
        m_Pool.Spawn("coin");
    // The second return of 1 is ignored, 2 fills the capacity and 3 is destroyed. Spawning then
    // takes the latest return first: 2, 1 and a new 4.
    for (const int number : {1, 1, 2, 3})
        m_Pool.UnSpawn("coin", number);
    EXPECT_EQ(m_Destroyed, std::vector{3});
    for (const int expected : {2, 1, 4})
        EXPECT_EQ(m_Pool.Spawn("coin"), expected);
}

TEST_F(SimpleObjectPoolTest, AKeyExpiresFiveSecondsAfterItsLastReturn) {
    const int first = m_Pool.Spawn("coin");
    const int second = m_Pool.Spawn("coin");
    m_Pool.UnSpawn("coin", first);
    RunSeconds(4);
    m_Pool.UnSpawn("coin", second);
    RunSeconds(4);
    // The first has waited 8 s but the second only 4, and the key expires as a whole. At 9.1 s
    // both go.
    m_Pool.Tick();
    EXPECT_TRUE(m_Destroyed.empty());
    RunSeconds(1.1);
    m_Pool.Tick();
    EXPECT_EQ(m_Destroyed, (std::vector{second, first}));
}

TEST_F(SimpleObjectPoolTest, WithoutExpiryInstancesWaitForEverUntilDisposeTakesAllOfThem) {
    // Zero turns expiry off.
    m_Pool.SetWaitForDestroy(0);
    const int out = m_Pool.Spawn("coin");
    const int waiting = m_Pool.Spawn("coin");
    m_Pool.UnSpawn("coin", waiting);
    RunSeconds(60);
    m_Pool.Tick();
    EXPECT_TRUE(m_Destroyed.empty());
    // Dispose also destroys the instance that was never returned.
    m_Pool.Dispose();
    EXPECT_EQ(m_Destroyed, (std::vector{out, waiting}));
}

TEST_F(SimpleObjectPoolTest, SceneObjectsWaitHiddenAndComeBackShown) {
    SimpleObjectPool<Ref<Node>> nodes;
    nodes.Init(std::make_unique<SceneObjectPoolHelper>(), 1);
    const Ref<Node> first = nodes.Spawn("SwitchedLooks");
    const Ref<Node> second = nodes.Spawn("SwitchedLooks");
    EXPECT_TRUE(first->IsActive());
    EXPECT_NE(first, second);

    nodes.UnSpawn("SwitchedLooks", first);
    nodes.UnSpawn("SwitchedLooks", second);
    // By the next frame the node kept is hidden and the surplus one is gone.
    RunFrames();
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second) << "one more than the pool keeps";

    EXPECT_EQ(nodes.Spawn("SwitchedLooks"), first);
    EXPECT_TRUE(first->IsActive());
    nodes.Dispose();
    RunFrames();
    EXPECT_FALSE(first);
}

} // namespace
} // namespace quorin
