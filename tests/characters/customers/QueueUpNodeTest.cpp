/*
 * Drives a line with waiters who do not walk: each notes the place he is sent to and keeps the
 * arrival callback, so that a test decides when he gets there. This separates being accepted,
 * being sent to a place and having arrived, which the line treats differently.
 */
#include "characters/base/QueueUpNode.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"

#include <array>

namespace quorin {
namespace {

struct Waiter final : Component, IQueueAbleCharacter {
    Node& Trans() const override { return GetNode(); }
    // Only x is kept, as the places of the line are told apart by it: 1, 2 and 3.
    void QueueMove(Vec3 newQueuePos, Callback<> moveArriveCallback) override {
        place = newQueuePos.x;
        arrive = std::move(moveArriveCallback);
    }

    /// 0 until he is sent to one.
    float place = 0;
    Callback<> arrive;
};

class QueueUpNodeTest : public AppTest {
protected:
    static Ref<Waiter> NewWaiter() { return Node::Create("Waiter").Add<Waiter>(); }

    Ref<QueueUpNode> m_Line = App::Get<Assets>().GetTemplate("LineOfThree").Instantiate().Get<QueueUpNode>();
};

TEST_F(QueueUpNodeTest, ThoseBehindALeaverMoveUp) {
    const std::array people{NewWaiter(), NewWaiter(), NewWaiter(), NewWaiter()};
    EXPECT_TRUE(m_Line->EnQueue(people[0].As<IQueueAbleCharacter>()));
    EXPECT_FALSE(m_Line->EnQueue(people[0].As<IQueueAbleCharacter>()));
    // The first is refused again here, and the other three get in. The fourth is accepted without
    // a place, so his stays 0, and a fifth is turned away.
    for (const auto& person : people)
        m_Line->EnQueue(person.As<IQueueAbleCharacter>());
    EXPECT_FALSE(m_Line->EnQueue(NewWaiter().As<IQueueAbleCharacter>()));
    EXPECT_EQ(people[3]->place, 0);

    // The one ahead of the leaver stays at 1, the third moves from 3 to 2, and the fourth gets his
    // first place, 3.
    m_Line->DeQueue(people[1].As<IQueueAbleCharacter>());
    EXPECT_EQ(people[0]->place, 1);
    EXPECT_EQ(people[2]->place, 2);
    EXPECT_EQ(people[3]->place, 3);
}

TEST_F(QueueUpNodeTest, ReportsTheFirstArrivalOnlyAndHowSomeoneLeft) {
    const Ref<Waiter> second = NewWaiter();
    std::string heard;
    m_Line->EnQueue(NewWaiter().As<IQueueAbleCharacter>());
    m_Line->EnQueue(second.As<IQueueAbleCharacter>(),
                    {{second, [&] { heard += "joined "; }},
                     {second, [&](bool asHead) { heard += asHead ? "served" : "left"; }}});
    // He has been accepted, but he does not count as in the queue until he arrives.
    EXPECT_FALSE(m_Line->IsInQueue(second.As<IQueueAbleCharacter>()));

    second->arrive();
    // Without an argument the head leaves, so the second moves up and arrives once more, which
    // must not report "joined" again.
    m_Line->DeQueue();
    second->arrive();
    EXPECT_TRUE(m_Line->IsInQueue(second.As<IQueueAbleCharacter>()));
    // He is the head by now, so his leaving is heard as "served" and not as "left".
    m_Line->DeQueue();
    EXPECT_EQ(heard, "joined served");
}

} // namespace
} // namespace quorin
