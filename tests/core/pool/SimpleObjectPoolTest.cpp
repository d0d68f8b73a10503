#include "core/pool/SimpleObjectPool.h"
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

        std::vector<int>& destroyed;
        int made = 0;
    };

    SimpleObjectPoolTest() { m_Pool.Init(std::make_unique<Numbers>(m_Destroyed), 2); }

    std::vector<int> m_Destroyed;
    SimpleObjectPool<int> m_Pool;
};

TEST_F(SimpleObjectPoolTest, KeepsItsCapacityAndNeverHandsOneInstanceOutTwice) {
    for (int count = 0; count < 3; ++count)
        m_Pool.Spawn("coin");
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
    m_Pool.Tick();
    EXPECT_TRUE(m_Destroyed.empty());
    RunSeconds(1.1);
    m_Pool.Tick();
    EXPECT_EQ(m_Destroyed, (std::vector{second, first}));
}

} // namespace
} // namespace quorin
