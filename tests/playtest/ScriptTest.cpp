/*
 * Plays short scripts against one small scene and checks what the verbs do and what a PlayFailure
 * says when one cannot be carried out. The fixture chooses the scene, and each test hands its
 * script to Play, which throws on a failure and otherwise gives back the text that the script
 * dumped.
 */
#include "engine/controls/Toggle.h"
#include "engine/storage/Preferences.h"
#include "playtest/PlayFailure.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class ScriptTest : public GameTest {
protected:
    // The constructor runs before SetUp, so the scene is chosen by the time GoogleTest sets the
    // fixture up.
    ScriptTest() { Options().game.firstScene = "Workbench"; }
};

TEST_F(ScriptTest, TapsReachAControlByNamePathLabelOrPoint) {
    const Ref<Toggle> toggle = Until("Switch").Get<Toggle>();
    for (const char* tap :
         {"tap Switch", "tap Workbench/Switch", "tap Caption", "tap 50 110", "hold Switch 1"}) {
        // Read anew for each tap: the switch keeps the state that the tap before left, so only a
        // change can be checked, not a fixed value.
        const bool wasOn = toggle->IsOn();
        Play(tap);
        EXPECT_NE(toggle->IsOn(), wasOn) << tap;
    }
}

TEST_F(ScriptTest, AFailureNamesItsLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Covered", "Workbench/Cover takes the tap"},
        {"tap witch", "it is not shown"},
        {"tap Far", "off the screen"},
        {"until Secret 1", "not shown after 1 s"},
        {"gone Switch 1", "still shown"},
        {"sees Secret", "nothing on the screen reads"},
        {"sees Far down", "nothing on the screen reads"},
        {"type hello", "no text field"},
        {"wait soon", "not a fitting number"},
        {"wait -1", "negative"},
        {"wait 1 2", "usage: wait S"},
        {"dance", "there is no verb"},
        {"show NoSuchTemplate", "NoSuchTemplate"},
    };
    for (const auto& [line, reason] : cases) {
        const auto play = [&] { Play(Format("# A comment\n\n{}\n", line)); };
        EXPECT_THAT(play,
                    ThrowsMessage<PlayFailure>(testing::AllOf(HasSubstr("script:3:"), HasSubstr(reason))))
            << line;
    }
}

TEST_F(ScriptTest, AnErrorLineFailsUnlessAllowed) {
    LogError("the kettle is empty");
    EXPECT_THAT([&] { Play("wait 1"); }, ThrowsMessage<PlayFailure>(HasSubstr("the kettle is empty")));

    // Part of the logged text is enough to allow the error.
    Play("allow kettle is");
    LogError("the kettle is empty");
    EXPECT_NO_THROW(Play("wait 1"));
}

TEST_F(ScriptTest, DumpTellsWhatIsSeenAndWhatATapReaches) {
    const std::string dump = Play("wait 0.1\ndump");
    EXPECT_THAT(dump, HasSubstr("Workbench/Switch [40 100 240x100] tap\n"));
    EXPECT_THAT(dump, HasSubstr("Workbench/Covered [220 519 200x100] blocked\n"));
    EXPECT_THAT(dump, HasSubstr("\"Lights on\"\n"));
    EXPECT_THAT(dump, Not(HasSubstr("Secret")));
}

TEST_F(ScriptTest, AwayKeepsTheDataAndMovesTheClock) {
    App::Get<Preferences>().SetInt("Visits", 3);
    Play("wait 10\naway 3600");
    EXPECT_EQ(App::Get<Preferences>().GetInt("Visits"), 3);
    // Waiting and being away both move the calendar clock, 10 + 3600 = 3610, while the monotonic
    // clock starts again from 0.
    EXPECT_EQ(App::Get<Clock>().UnixSeconds(), SteppedClock::kDefaultStart + 3610);
    EXPECT_EQ(App::Get<Clock>().MonotonicSeconds(), 0);
}

} // namespace
} // namespace quorin
