/*
 * Runs tweens frame by frame at 60 frames a second and checks where the node stands and which
 * callbacks fired. Tweens builds the motions, and TweenRunner holds them until they finish. Most
 * cases use linear motion, so a position follows directly from the number of frames run. Callbacks
 * append marks to a shared string that records both their order and their number.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TypedText.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

class TweensTest : public AppTest {
protected:
    Tween Slide(float x, float seconds) {
        return Tweens::MoveAnchoredX(m_Node, x, seconds).SetEase(Ease::Linear);
    }
    float X() const { return m_Node.GetAnchoredPosition().x; }
    // Bound to the node, and adds one mark per call, so a callback that fires twice or out of
    // order shows up in m_Notes.
    Callback<> Note(char mark) {
        return {m_Node, [this, mark] { m_Notes += mark; }};
    }

    Node& m_Node = Node::Create("Mover");
    std::string m_Notes;
};

TEST_F(TweensTest, ReadsItsStartAfterTheDelayAndEndsOnTime) {
    const Tween tween = Slide(10, 0.5f).SetRelative().SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    RunFrames(20);
    // Moved during the 30-frame delay. The start is read when the delay ends, so 15 frames into
    // the slide X is 100 + 5, not 5.
    m_Node.SetAnchoredPosition({100, 0});
    RunFrames(25);
    EXPECT_NEAR(X(), 105, 0.01);
    RunFrames(15);
    EXPECT_EQ(X(), 110);
    EXPECT_TRUE(tween.IsDone());
    RunFrames(5);
    EXPECT_EQ(m_Notes, "sc");
    EXPECT_EQ(App::Get<TweenRunner>().GetCount(), 0U);
}

TEST_F(TweensTest, PausesRestartsCompletesAndKills) {
    const Tween tween = Slide(60, 1).OnComplete(Note('c'));
    RunFrames(10);
    tween.Pause();
    RunFrames(10);
    EXPECT_NEAR(X(), 10, 0.01);
    Tweens::CompleteAll(m_Node);
    EXPECT_EQ(X(), 60);
    RunFrames();
    // The handle outlives completion, and Restart plays again from 0. After KillAll the same call
    // does nothing, so X stays at 30.
    tween.Restart();
    RunFrames(30);
    EXPECT_NEAR(X(), 30, 0.01);
    Tweens::KillAll(m_Node);
    tween.Restart();
    RunFrames(60);
    EXPECT_NEAR(X(), 30, 0.01);
    EXPECT_EQ(m_Notes, "c");
}

TEST_F(TweensTest, AnEndlessYoyoKeepsItsBeatAndCompletesAtRest) {
    const Tween tween = Slide(30, 0.5f).SetLoops(Tween::kForever, LoopMode::Yoyo);
    // A pass takes 30 frames, so 6000 frames are 200 passes and end at 0. Forty more go up to 30
    // and 10 back, to 20. Even a small timing error per pass would add up beyond the tolerance.
    RunFrames(60 * 100 + 40);
    EXPECT_NEAR(X(), 20, 0.1);
    tween.Complete();
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(tween.IsDone());
}

TEST_F(TweensTest, ALoopingSequenceReplaysItsMembersInOrder) {
    // One round lasts 90 frames: slide, pause, slide. Join starts its delay together with the
    // slide before it, so j comes before a. Frame 75 gives 10 + 5. Frame 105 is 15 frames into
    // round two and gives 5, because each round starts from the original position.
    Tweens::NewSequence(m_Node)
        .AppendCallback(Note('<'))
        .Append(Slide(10, 0.5f).SetRelative().OnComplete(Note('a')))
        .Join(Tweens::Delay(m_Node, 0.25f).OnComplete(Note('j')))
        .AppendDelay(0.5f)
        .Append(Slide(10, 0.5f).SetRelative().OnComplete(Note('b')))
        .SetLoops(2)
        .OnComplete(Note('>'));
    RunFrames(75);
    EXPECT_NEAR(X(), 15, 0.01);
    RunFrames(30);
    EXPECT_NEAR(X(), 5, 0.01);
    RunFrames(80);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(m_Notes, "<jab<jab>");
}

TEST_F(TweensTest, SurvivesWhatItsOwnCallbacksDo) {
    Node& doomed = Node::Create("Doomed");
    const Tween orphan = Tweens::Scale(doomed, 2, 1)
                             .OnUpdate({doomed, [&doomed] { doomed.DestroyNow(); }})
                             .OnComplete(Note('x'));
    // Throws on its first update; the single log entry shows that the tween ends there instead of
    // throwing every frame.
    const Tween thrower = Tweens::Delay(m_Node, 1).OnUpdate([] { throw std::runtime_error("oops"); });
    Sequence quitter = Tweens::NewSequence(m_Node);
    quitter.AppendCallback({m_Node, [&quitter] { quitter.Kill(); }}).AppendCallback(Note('x'));
    // Restarts itself while m_Notes is shorter than three, then overwrites its own handle with an
    // empty Tween from inside its callback. A stray x would change the count.
    Tween repeater = Tweens::Delay(m_Node);
    repeater.OnComplete({m_Node, [&] {
                             m_Notes += 'r';
                             repeater = m_Notes.size() < 3 ? repeater.Restart() : Tween();
                         }});
    RunSeconds(2);
    EXPECT_TRUE(orphan.IsDone() && thrower.IsDone());
    EXPECT_EQ(m_Log->Take("oops"), 1);
    EXPECT_EQ(m_Notes, "rrr");
}

TEST_F(TweensTest, ARoutineWaitsForIt) {
    struct Waiter : Component {
        Routine Run() {
            co_await Tweens::Rotate(GetNode(), 720, 0.5f);
            seen = GetNode().GetRotation();
        }
        float seen = 0;
    };
    auto& waiter = m_Node.Add<Waiter>();
    waiter.StartRoutine(waiter.Run());
    RunSeconds(1);
    // The angle is kept as 720 and not reduced to 0.
    EXPECT_EQ(waiter.seen, 720);
}

TEST_F(TweensTest, PunchAndShakeMoveAndComeBack) {
    // A mirrored scale shows that the punch returns to the node's own scale, and not to 1.
    m_Node.SetScale(Vec2(-1, 1));
    Tweens::PunchScale(m_Node, Vec2(0.1f), 0.3f);
    Tweens::Shake(m_Node, 0.1f, 0.3f);
    RunFrames(4);
    EXPECT_GT(m_Node.GetScale().y, 1.05f);
    EXPECT_GT(glm::length(m_Node.GetAnchoredPosition()), 0.05f);
    RunSeconds(1);
    EXPECT_EQ(m_Node.GetScale(), Vec2(-1, 1));
    EXPECT_EQ(m_Node.GetAnchoredPosition(), Vec2(0));
}

TEST_F(TweensTest, FollowsAPathAtAnEvenPace) {
    // From the origin the path is 1 + 0 + 3 long, so half the time covers 2 and ends at (1, 1).
    // The repeated point adds a stretch of no length, which must not disturb the pace.
    Tweens::FollowLocalPath(m_Node, {{1, 0}, {1, 0}, {1, 3}}, 1).SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_NEAR(glm::distance(m_Node.GetAnchoredPosition(), Vec2(1, 1)), 0, 0.001);
}

TEST_F(TweensTest, TypesOnFromWhatIsShownWithTagsWhole) {
    Text& label = m_Node.Add<Text>();
    label.SetText("ab");
    Tweens::Type(label, "ab<Color=red>你好</color><Sprite=coin/>!", 1);
    RunFrames(15);
    // The "ab" already shown is not typed again, and the colour tag still open is closed in the
    // partial text.
    EXPECT_EQ(label.GetText(), "ab<Color=red>你</color>");
    EXPECT_EQ(TypedPrefix("1 < 2 > 0", 3), "1 <");
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershoot) {
    const Curve jump({{0, 0}, {0.25f, 0.75f}, {0.5f, 1}, {0.75f, 0.75f}, {1, 0}});
    EXPECT_FLOAT_EQ(jump.Evaluate(0.25f), 0.75f);
    EXPECT_EQ(jump.Evaluate(1), 0);
    // Values must rise at every hundredth up to the peak at 0.5; a curve that overshot 1 before it
    // would have to fall again and fail.
    for (int step = 0; step < 50; ++step)
        EXPECT_LT(jump.Evaluate(static_cast<float>(step) / 100),
                  jump.Evaluate(static_cast<float>(step + 1) / 100));
}

} // namespace
} // namespace quorin
