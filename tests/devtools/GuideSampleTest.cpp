/*
 * Drops the sample guide component into a loaded game and counts its closing log line after each
 * press of its key.
 */
#include "devtools/samples/TestComponents.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "guide/manager/GuideManager.h"
#include "support/GameTest.h"

namespace quorin {
namespace {

class GuideSampleTest : public GameTest {
protected:
    void SetUp() override {
        // The base must set the game up before LoadGame can run, and the component is then added
        // to a game already loaded.
        GameTest::SetUp();
        LoadGame();
    }
    void PressQ() {
        App::Get<Input>().Push({.kind = InputEvent::Kind::Key, .text = GuideTest::kKey});
        Step();
        Step();
    }
};

TEST_F(GuideSampleTest, NothingIsAskedUntilQAndEachPressAsksAgain) {
    Node::Create("GuideScene").Add<GuideTest>();
    Wait(1);
    EXPECT_EQ(m_Log->Count("完成所有引导"), 0);
    PressQ();
    Wait(1);
    const int once = m_Log->Count("完成所有引导");
    EXPECT_EQ(once, 1);
    PressQ();
    Wait(1);
    // The count runs over the whole test, so a second press that asks again brings it from 1 to 2.
    EXPECT_EQ(m_Log->Count("完成所有引导"), 2 * once);
}

} // namespace
} // namespace quorin
