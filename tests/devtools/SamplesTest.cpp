/*
 * Runs the sample models and components and judges them by their fields or by the lines they leave
 * in the log. The component tests add a component to a new node and step frames first, because the
 * log lines they count are read after those frames.
 */
#include "devtools/samples/TestComponents.h"
#include "devtools/samples/TestModels.h"
#include "engine/scene/Node.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

using SamplesTest = AppTest;

TEST_F(SamplesTest, AModelsCloneIsBuiltAfreshAndTakesOnlyTheWritableProperty) {
    TestModel model;
    EXPECT_EQ(model.list.size(), 3u);
    EXPECT_EQ(model.dic.at("key").bName, "xxxxx");
    EXPECT_EQ(model.testb.bList, std::vector<std::string>{"10000"});
    // Both kinds of change are made before cloning: the replaced testb must come back as the
    // built-in "TestB" with ID 1, while the 99 written through the setter must carry over.
    model.testb = B{};
    model.testb.bName = "replaced";
    model.set_tstLong(99);
    const TestModel clone = model.Clone();
    EXPECT_EQ(clone.testb.bName, "TestB");
    EXPECT_EQ(clone.testb.bID, 1);
    EXPECT_EQ(clone.tstLong(), 99);
}

TEST_F(SamplesTest, TheScriptSampleLogsWhatItsMemberwiseCloneHolds) {
    Node::Create("Script").Add<TestScripte>();
    RunFrames(2);
    EXPECT_EQ(m_Log->Count("Set num "), 3);
    EXPECT_EQ(m_Log->Count("hello world"), 1);
    EXPECT_EQ(m_Log->Count("Prop 30"), 1);
    for (const char* key : {"0 ", "1 ", "2 "})
        EXPECT_EQ(m_Log->Count(key), 1) << key;
}

TEST_F(SamplesTest, AWorkerThreadsLinesReachTheLog) {
    Node& node = Node::Create("Threads");
    node.Add<TestLogInThread>();
    RunFrames(2);
    node.Destroy();
    RunFrames(1);
    EXPECT_EQ(m_Log->Take("1"), 2);
}

TEST_F(SamplesTest, AnEditorOnlyNodeNeverSurvivesIntoTheRunningGame) {
    // Held as a Ref, not a plain reference, because the node should be gone after one frame and
    // the Ref then tests false.
    const Ref<Node> node = Node::Create("EditorOnly");
    node->Add<TEST_SceneObject>();
    RunFrames(1);
    EXPECT_FALSE(node);
    EXPECT_EQ(m_Log->Count("Destroy In Editor"), 1);
    // A row of characters without animators plays nothing.
    TestCharacterAnim& anim = Node::Create("Row").Add<TestCharacterAnim>();
    anim.Infos.push_back({.animator = {}, .clipName = "Idle"});
    anim.Play();
}

} // namespace
} // namespace quorin
