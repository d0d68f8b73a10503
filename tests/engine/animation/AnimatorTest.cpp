/*
 * Plays animators of the door templates frame by frame and compares state names, node values and
 * raised events with what is expected. The fixture instantiates one door and gathers its events
 * into one string. Some tests play the graph that the template brings; others call ProvideGraph
 * with JSON and then SetGraph, in that order, so that the new states can be found. The state
 * scripts report through the Diary held by App, so entries, exits and deaths read as one sequence.
 * Two longer tests play the same 100 frames under different posing switches and compare the
 * records.
 */
#include "engine/animation/Animator.h"

#include "core/animation/AnimationEventCall.h"
#include "core/io/JsonUtil.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/Assets.h"
#include "engine/draw/Image.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

struct Diary {
    std::string text;
};

/// Writes down its entries and exits, and can do one mischief on entry.
class DiaryScript : public StateScript {
    // The JSON of a graph names these fields without the prefix, as "mark" and "destroys"; a
    // misspelt one such as "marc" is reported as an unknown field.
    FIELDS(m_Mark, m_Destroys)

    void OnEnter(Animator& animator) override {
        App::Get<Diary>().text += "+" + m_Mark;
        // The mark is written first, so the entry is on record even when the node, and this script
        // with it, goes in the middle of the step.
        if (m_Destroys)
            animator.GetNode().DestroyNow();
    }
    void OnExit(Animator&) override { App::Get<Diary>().text += "-" + m_Mark; }

    std::string m_Mark;
    bool m_Destroys = false;
};
REGISTER_STATE_SCRIPT(DiaryScript)

/// Swaps its animator's graph for another on entry, and notes when it dies.
class GraphSwapScript : public StateScript {
public:
    ~GraphSwapScript() override {
        // A script may die when there is no diary, so this looks for one with Find and writes only
        // if it is there.
        if (Diary* diary = App::Find<Diary>())
            diary->text += "~";
    }

private:
    FIELDS(m_To)

    void OnEnter(Animator& animator) override {
        // ProvideGraph answers every graph name with the same JSON, so the graph swapped to runs
        // this script too. Without this check by name it would swap again on each entry.
        if (animator.GetGraph().name == m_To) {
            App::Get<Diary>().text += "stay;";
            return;
        }
        App::Get<Diary>().text += "swap;";
        animator.SetGraph(m_To);
        // Runs after SetGraph has replaced the graph this script belongs to. The line in the diary
        // shows that the script is still alive at this point.
        App::Get<Diary>().text += "after;";
    }

    std::string m_To;
};
REGISTER_STATE_SCRIPT(GraphSwapScript)

class AnimatorTest : public AppTest {
protected:
    AnimatorTest() {
        // An event without an argument is written as "Creak;", one with an argument as "Say(hello
        // there);", so a single string comparison covers names, arguments and order.
        m_Animator.EventRaised.Add(m_Door, [this](const std::string& name, const std::string& argument) {
            m_Events += name + (argument.empty() ? ";" : "(" + argument + ");");
        });
    }

    /// Makes `json` the one graph there is, and "card" the one sprite.
    void ProvideGraph(std::string_view json) {
        m_Graph = JsonUtil::Parse(json);
        // The graph source ignores the name it is asked for and hands out the address of m_Graph,
        // so "Visit" and "Next" are the same states under two names. The clip source knows no
        // names, so clips must be written inside the graph. A new library is provided on each
        // call, after m_Graph has been parsed.
        App::Provide<AnimationLibrary>(std::make_shared<AnimationLibrary>(AnimationSources{
            [](std::string_view) { return nullptr; }, [this](std::string_view) { return &m_Graph; },
            [](std::string_view name) { return name == "card"; }}));
    }

    // The members below are initialized in the order in which they are declared: the leaf and the
    // animator are looked up in this door, so it must stay above them.
    Node& m_Door = App::Get<Assets>().GetTemplate("AnimatedDoor").Instantiate();
    Node& m_Leaf = *m_Door.Find("Leaf");
    Animator& m_Animator = *m_Door.Get<Animator>();
    std::string m_Events;
    Value m_Graph;
};

TEST_F(AnimatorTest, PlaysAClipFromTheRestPoseAndHoldsItsEnd) {
    int calls = 0;
    m_Door.Get<AnimationEventCall>()->OnCall = {m_Door, [&calls] { ++calls; }};
    m_Animator.SetBool("Open", true);
    // Setting a parameter does not change the state at once; the transition is taken when a frame
    // runs.
    EXPECT_EQ(m_Animator.GetStateName(), "Shut");
    // The first frame takes the transition and the other 45 advance the clip. The leaf moves from
    // x 5 at rest to 65 over 60 frames, one unit a frame, so it stands at 50 here. Its scale, 3 at
    // rest, is multiplied by the clip's value rather than replaced: 3 * 1.75 = 5.25.
    RunFrames(1 + 45);
    EXPECT_NEAR(m_Leaf.GetAnchoredPosition().x, 5 + 45, 0.01);
    EXPECT_NEAR(m_Leaf.GetScale().y, 3 * 1.75, 0.01);
    EXPECT_NEAR(m_Leaf.Get<Image>()->GetAlpha(), 0.5, 0.01);
    EXPECT_EQ(m_Leaf.Get<Image>()->GetSpriteName().name, "card_active");
    EXPECT_TRUE(m_Animator.GetBool("Ajar"));
    RunFrames(15);
    EXPECT_EQ(m_Animator.GetStateName(), "Held");
    RunFrames(15);
    // The clip has ended and the state is another one, yet the leaf keeps the last value of the
    // clip instead of falling back to its rest pose at 5.
    EXPECT_EQ(m_Leaf.GetAnchoredPosition().x, 65);
    EXPECT_EQ(m_Events, "Creak;Say(hello there);EventCall;");
    EXPECT_EQ(calls, 1);

    // Switching the node off and on starts the graph afresh. The state is still "Shut" two frames
    // later, so the "Open" set above no longer acts, and the leaf, its sprite and the bell are
    // back at rest.
    m_Door.SetActive(false);
    m_Door.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(m_Animator.GetStateName(), "Shut");
    EXPECT_EQ(m_Leaf.GetAnchoredPosition().x, 5);
    EXPECT_EQ(m_Leaf.Get<Image>()->GetSpriteName().name, "panel");
    EXPECT_FALSE(m_Door.Find("Bell")->IsActive());
}

TEST_F(AnimatorTest, UsesUpATriggerAndRaisesALoopsEventsOnEveryPass) {
    m_Animator.SetTrigger("Knock");
    RunFrames(1 + 32);
    EXPECT_EQ(m_Animator.GetStateName(), "Rattle");
    // Five events are two whole passes of Tick and Tock and the Tick of a third, so a loop raises
    // its events again on each pass.
    EXPECT_EQ(m_Events, "Tick;Tock;Tick;Tock;Tick;");
}

TEST_F(AnimatorTest, ATransitionFromAnyStateWinsAndHolds) {
    m_Animator.SetTrigger("Knock");
    m_Animator.SetInteger("Damage", 3);
    // Both conditions are met before the first frame, and "Broken" wins over the state that
    // "Knock" leads to. Damage stays 3 afterwards, so the state is checked after each frame: a
    // jump away and back would not show at the end.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        EXPECT_EQ(m_Animator.GetStateName(), "Broken");
        EXPECT_TRUE(m_Animator.GetBool("Open"));
    }
}

TEST_F(AnimatorTest, GoesOnRestartsOrScrubsAsAsked) {
    m_Animator.Play("Swing");
    RunFrames(1 + 30);
    m_Animator.Play("Swing");
    // Play on the state that is already playing lets it go on: 30 frames into a clip of one second
    // the progress is still 0.5, not 0.
    EXPECT_NEAR(m_Animator.GetStateProgress(), 0.5, 0.001);
    m_Animator.PlayFromStart("Swing");
    // With speed 0 no time passes in the ten frames below, so both poses come from the start
    // positions alone: the leaf at x 5 from the restart, and the bell at 25 from the start given
    // as 2.25.
    m_Animator.SetSpeed(0);
    m_Animator.Play("Ring", m_Animator.GetLayerIndex("Chime"), 2.25f);
    RunFrames(10);
    EXPECT_EQ(m_Leaf.GetAnchoredPosition().x, 5);
    EXPECT_EQ(m_Door.Find("Bell")->GetRotation(), 25);

    // An unknown state is reported in the log, once, and the call returns normally.
    m_Animator.Play("Sing");
    EXPECT_EQ(m_Log->Take("has no state \"Sing\""), 1);
}

TEST_F(AnimatorTest, AClipEventStartsItsStateAlsoWithNoOneListening) {
    // Calls the component directly, as a clip event would, while its OnCall has been given no
    // callback. The state must change all the same.
    m_Door.Get<AnimationEventCall>()->EventCallClipNameArg("Swing");
    RunFrames();
    EXPECT_EQ(m_Animator.GetStateName(), "Swing");
}

TEST_F(AnimatorTest, AReplacedClipAffectsOnlyItsOwnAnimator) {
    Animator& slow = *App::Get<Assets>().GetTemplate("SlowAnimatedDoor").Instantiate().Get<Animator>();
    slow.Play("Swing");
    m_Animator.Play("Swing");
    // Both animators play a state of the same name, but the clip replaced in one template lasts 2
    // seconds there and leaves the other at 1.
    EXPECT_EQ(slow.GetStateSeconds(), 2);
    EXPECT_EQ(m_Animator.GetStateSeconds(), 1);
}

TEST_F(AnimatorTest, ScriptsRunInTheUpdateOneStateAtATimeAndMayDestroyTheNode) {
    ProvideGraph(R"({"parameters": {"Go": "bool"}, "states": {
        "A": {"script": {"DiaryScript": {"mark": "a"}}, "to": {"B": "Go"}},
        "B": {"script": {"DiaryScript": {"mark": "b"}}, "to": {"C": "Go"}},
        "C": {"script": {"DiaryScript": {"mark": "c", "destroys": true}}, "to": {"A": "Go"}}}})");
    m_Animator.SetGraph("Visit");
    m_Animator.SetBool("Go", true);
    // Taken before the first step, so it refers to the script of "A", which is there as soon as
    // the graph is set though its entry has not run. The reference must be empty once "C" has
    // destroyed the node.
    const Ref<DiaryScript> script = m_Animator.GetScript<DiaryScript>();
    EXPECT_EQ(App::Get<Diary>().text, "");
    RunFrames();
    // "Go" is a bool and stays true, so the next transition is open at once. Still, the frame
    // enters "A" and takes one transition to "B", and does not run on to "C".
    EXPECT_EQ(App::Get<Diary>().text, "+a-a+b");
    RunFrames(5);
    // The first of these frames leaves "B" and enters "C", which destroys the node. The other four
    // add nothing, and "C" gets no exit.
    EXPECT_EQ(App::Get<Diary>().text, "+a-a+b-b+c");
    EXPECT_FALSE(script);
}

// Animators are not pinned for their step: the player whose script swaps the graph must outlive the step.
TEST_F(AnimatorTest, AScriptThatSwapsItsGraphOutlivesTheStepThatItRunsIn) {
    ProvideGraph(R"({"states": {"A": {"script": {"GraphSwapScript": {"to": "Next"}}}}})");
    m_Animator.SetGraph("Visit");
    RunFrames();
    // The old script finishes its entry before it dies, and it is gone by the end of the same
    // frame. There is no "stay;" yet, so the new graph's script is first entered in the next
    // frame.
    EXPECT_EQ(App::Get<Diary>().text, "swap;after;~");
    // The new graph's script stays.
    RunFrames();
    // A "~" at the end would mean that the new graph's script had died as well.
    EXPECT_TRUE(App::Get<Diary>().text.ends_with("stay;")) << App::Get<Diary>().text;
    EXPECT_EQ(m_Animator.GetGraph().name, "Next");
}

TEST_F(AnimatorTest, FramesNotDrawnKeepTheEventsAndLeaveTheSamePoseToTheNextDrawnOne) {
    ProvideGraph(R"({"parameters": {"Go": "trigger"}, "blend": 0.2, "states": {
        "Walk": {"clip": {"length": 0.5, "loop": true, "ease": "Linear",
                          "tracks": {"Leaf": {"x": [0, 40], "alpha": [1, 0.2]},
                                     "Bell": {"active": {"0": true, "0.25": false}}},
                          "events": {"0.1": "Step", "end": "Lap"}},
                 "to": {"Turn": "Go"}},
        "Turn": {"clip": {"length": 0.3, "tracks": {"Leaf": {"rotation": [0, 90], "sprite": {"0.1": "card"}}},
                          "events": {"0.2": "Turned"}},
                 "to": {"Walk": "end"}}}})");
    struct Shown {
        float x, alpha, rotation;
        std::string sprite;
        // Compares the floats exactly, without a tolerance: a skipped pose must lead to the very
        // same values later, not to close ones.
        bool operator==(const Shown&) const = default;
    };
    struct Play {
        std::vector<std::string> events;
        std::vector<Shown> poses;
        std::vector<bool> bells;
        /// Where switching the animator off leaves the leaf after the last frame, drawn or not.
        Shown frozen;
    };
    enum class Posed { ByTheStep, AfterwardsAsThePictureIsPainted };
    // Every `drawEvery`th frame is drawn, the first of them a few frames into a blend.
    const auto play = [&](int drawEvery, Posed posed) {
        Play played;
        Node& door = App::Get<Assets>().GetTemplate("AnimatedDoor").Instantiate();
        Node& leaf = *door.Find("Leaf");
        Animator& animator = *door.Get<Animator>();
        animator.SetGraph("Walker");
        int frame = 0;
        animator.EventRaised.Add(door, [&](const std::string& name, const std::string&) {
            // The frame number is part of the record, so an event that comes late or early makes
            // the lists differ even if names and order agree.
            played.events.push_back(Format("{}@{}", name, frame));
        });
        for (; frame < 100; ++frame) {
            if (frame == 20 || frame == 53)
                animator.SetTrigger("Go");
            // With a drawEvery of 5 the drawn frames are 4, 9 and so on up to 99. With 23 the
            // first is frame 22, two frames after the trigger set at frame 20, while the blend is
            // under way.
            const bool isDrawn = frame % drawEvery == drawEvery - 1;
            const Shown before{leaf.GetAnchoredPosition().x, leaf.Get<Image>()->GetAlpha(),
                               leaf.GetRotation(), leaf.Get<Image>()->GetSpriteName().name};
            // The switch is static and so holds for all animators; it is set for this one frame
            // and put back to true right after. In the other mode even a drawn frame runs without
            // posing, and PoseAll poses afterwards.
            Animator::SetPosesDrawn(isDrawn && posed == Posed::ByTheStep);
            RunFrames();
            Animator::SetPosesDrawn(true);
            if (isDrawn && posed == Posed::AfterwardsAsThePictureIsPainted)
                Animator::PoseAll();
            const Shown shown{leaf.GetAnchoredPosition().x, leaf.Get<Image>()->GetAlpha(), leaf.GetRotation(),
                              leaf.Get<Image>()->GetSpriteName().name};
            // Recorded on undrawn frames too and compared for all 100. Whether a node is active is
            // something the game can see, so it must not wait for a drawn frame as the leaf's pose
            // does.
            played.bells.push_back(door.Find("Bell")->IsActive());
            if (isDrawn)
                played.poses.push_back(shown);
            else if (frame > 0)
                EXPECT_EQ(shown, before) << "an undrawn frame " << frame << " posed the leaf";
        }
        // With a drawEvery of 7 the last drawn frame is 97, so the leaf is two frames behind here.
        // Switching the animator off must first bring it to the pose of frame 99.
        animator.SetEnabled(false);
        played.frozen = {leaf.GetAnchoredPosition().x, leaf.Get<Image>()->GetAlpha(), leaf.GetRotation(),
                         leaf.Get<Image>()->GetSpriteName().name};
        door.DestroyNow();
        return played;
    };

    const Play always = play(1, Posed::ByTheStep);
    // Without events the comparisons below would hold between empty lists and prove nothing.
    ASSERT_FALSE(always.events.empty());
    const std::pair<int, Posed> cases[] = {
        {5, Posed::ByTheStep},
        {7, Posed::AfterwardsAsThePictureIsPainted},
        {23, Posed::ByTheStep},
        {13, Posed::AfterwardsAsThePictureIsPainted},
    };
    for (const auto& [drawEvery, posed] : cases) {
        const Play sometimes = play(drawEvery, posed);
        EXPECT_EQ(sometimes.events, always.events) << drawEvery;
        EXPECT_EQ(sometimes.bells, always.bells) << drawEvery;
        EXPECT_EQ(sometimes.frozen, always.frozen) << drawEvery;
        ASSERT_EQ(sometimes.poses.size(), always.poses.size() / drawEvery) << drawEvery;
        for (size_t i = 0; i < sometimes.poses.size(); ++i) {
            // The drawn frame i is the frame (i + 1) * drawEvery - 1 of the full record: for a
            // drawEvery of 7, the first sits at index 6.
            const Shown& expected = always.poses[(i + 1) * drawEvery - 1];
            EXPECT_EQ(sometimes.poses[i], expected) << drawEvery << ", drawn frame " << i;
        }
    }
}

TEST_F(AnimatorTest, PosesStruckWhenReadShowTheGameWhatPosingEveryFrameShows) {
    ProvideGraph(R"({"parameters": {"Go": "trigger"}, "blend": 0.2, "states": {
        "Walk": {"clip": {"length": 0.5, "loop": true, "ease": "Linear",
                          "tracks": {"Leaf": {"x": [0, 40], "alpha": [1, 0.2]}}},
                 "to": {"Turn": "Go"}},
        "Turn": {"clip": {"length": 0.3, "tracks": {"Leaf": {"rotation": [0, 90], "sprite": {"0.1": "card"}}}},
                 "to": {"Walk": "end"}}}})");
    struct Played {
        std::vector<std::string> seen;
        int owedFrames = 0;
    };
    const auto play = [&](bool isStruckWhenRead) {
        Played played;
        Node& door = App::Get<Assets>().GetTemplate("AnimatedDoor").Instantiate();
        Node& leaf = *door.Find("Leaf");
        Image& image = *leaf.Get<Image>();
        // The knob is no track of the clips. It moves only because the leaf above it does, so
        // reading its position must settle the pose of its parent first.
        Node& knob = Node::Create("Knob", leaf);
        knob.SetAnchoredPosition({2, 1});
        Animator& animator = *door.Get<Animator>();
        animator.SetGraph("Walker");
        for (int frame = 0; frame < 100; ++frame) {
            if (frame == 20 || frame == 53)
                animator.SetTrigger("Go");
            // On only while the frame runs. The reads below come after it is switched off, and a
            // pose left owing must still be struck by them.
            Animator::SetPosesStruckWhenRead(isStruckWhenRead);
            RunFrames();
            Animator::SetPosesStruckWhenRead(false);
            // Asked before anything is read, as a read would settle the debt and hide it from the
            // count.
            played.owedFrames += leaf.GetPoseDebtor() ? 1 : 0;
            // Each way of looking comes in a frame of its own, since the first look strikes the whole pose.
            const Vec2 knobAt = [&] {
                switch (frame % 5) {
                case 0:
                    return Vec2(knob.GetPosition()); // through the placement of the leaf above it
                case 1:
                    return Vec2(image.GetAlpha(), image.GetSpriteName().name == "card");
                case 2:
                    return Vec2(leaf.GetAnchoredPosition().x, leaf.GetRotation());
                case 3:
                    // A change that the game makes after the frame's pose, then a look below it.
                    leaf.SetAnchoredPosition({100 + frame, 0});
                    // The leaf's x was set by hand, to 103 in frame 3 for instance. A pose still
                    // owed must not be struck over that value by this read.
                    return Vec2(knob.GetPosition());
                default:
                    // Looks at nothing, so the pose stays owed into the next frame, whose read
                    // must still come out right.
                    return Vec2(-1);
                }
            }();
            played.seen.push_back(Format("{}: {} {}", frame, knobAt.x, knobAt.y));
        }
        door.DestroyNow();
        return played;
    };

    const Played always = play(false);
    const Played whenRead = play(true);
    EXPECT_EQ(always.owedFrames, 0);
    EXPECT_EQ(whenRead.owedFrames, 100) << "a frame struck its pose before anyone looked";
    EXPECT_EQ(whenRead.seen, always.seen);
}

TEST_F(AnimatorTest, NamesWhatIsWrongWithAGraph) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"A": "Nope"})", "unknown clip \"Nope\""},
        {R"({"A": {"too": {}}})", "unknown key \"too\""},
        {R"({"A": {"to": {"B": "end"}}})", "unknown state \"B\""},
        {R"({"A": {"to": {"A": "end and Go"}}})", "unknown parameter \"Go\""},
        {R"({"A": {"script": "Nope"}})", "unknown script \"Nope\""},
        {R"({"A": {"script": {"DiaryScript": {"marc": "a"}}}})", "unknown field \"marc\""},
        {R"({"A": {"clip": {"tracks": {".": {"z": 1}}}}})", "unknown property \"z\""},
        {R"({"A": {"clip": {"tracks": {".": {"sprite": "cart"}}}}})", "unknown sprite \"cart\""},
        {R"({"A": {"clip": {"length": 1, "tracks": {".": {"x": {"2": 1}}}}}})", "outside the clip"},
        {R"({"A": {"clip": {"events": {"0": "Door.Slam"}}}})", "unknown action \"Door.Slam\""},
        {R"({}, "extends": "Faulty")", "extends itself"},
    };
    for (const auto& [states, complaint] : cases) {
        // The text is pasted in as the value of "states". The last case closes that object itself
        // and adds a key beside it, giving {"states": {}, "extends": "Faulty"}; since every name
        // leads to this graph, it extends itself.
        ProvideGraph("{\"states\": " + std::string(states) + "}");
        m_Animator.SetGraph("Faulty");
        // A fault anywhere drops the whole graph, so not even the state that was named correctly
        // is kept.
        EXPECT_FALSE(m_Animator.HasState("A"));
        EXPECT_EQ(m_Log->Take(complaint), 1) << states;
    }
}

} // namespace
} // namespace quorin
