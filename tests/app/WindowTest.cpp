#include "engine/host/desktop/Window.h"
#include "app/Game.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TextField.h"
#include "engine/controls/Toggle.h"
#include "engine/host/Device.h"
#include "engine/host/DrawPacer.h"
#include "engine/host/FramePacer.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "support/AppTest.h"

#include <cstdlib>

namespace quorin {
namespace {

/// Something to do to the window, and how to tell that the game has taken it.
struct WindowStep {
    const char* xdotool;
    std::function<bool()> isTaken;
};

/// Runs xdotool's commands on the game's window, and waits until they are done.
void OnGameWindow(const std::string& commands) {
    const auto command = Format("xdotool search --sync --onlyvisible --name '^Quorin$' {}", commands);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

/// The engine's workbench scene, in a small window of the display.
struct WorkbenchWindow {
    WorkbenchWindow() { game.Start(); }

    const DataFolder folder;
    Window window{Window::Mode::OnDisplay, glm::ivec2(320, 569)};
    Game game{{.contentFolder = ProgramFolder() / "testdata",
               .dataFolder = folder.Persistent(),
               .firstScene = "Workbench"}};
    DesktopHost host{window};
};

/// A minute of frames for each step: only a hang takes as long, however slowly the display brings it.
constexpr int kPatienceFrames = 60 * 60;

/// Returns how many steps the game took before it stopped answering.
std::size_t PlayInWindow(Game& game, DesktopHost& host, const std::vector<WindowStep>& steps) {
    std::size_t done = 0;
    int framesWaited = 0;
    host.Run([&] {
        game.Step();
        if (done == steps.size() || framesWaited > kPatienceFrames) {
            App::Get<Device>().RequestQuit();
        } else if (framesWaited++ == 0) {
            OnGameWindow(steps[done].xdotool);
        } else if (steps[done].isTaken()) {
            ++done;
            framesWaited = 0;
        }
    });
    return done;
}

TEST(WindowSizeTest, ASizeTheDisplayCannotHoldShrinksInItsShape) {
    const glm::ivec2 display(1920, 1040);
    const struct {
        glm::ivec2 wanted;
        glm::ivec2 window;
    } cases[] = {
        {{400, 600}, {400, 600}},   // fits: as asked
        {{640, 956}, {640, 956}},   // just fits under the title bar's share
        {{640, 1138}, {538, 956}},  // a phone taller than the display
        {{640, 2276}, {269, 956}},  // twice as tall
        {{3000, 500}, {1920, 320}}, // wider than the display
        {{640, 20000}, {180, 956}}, // never below the smallest window
    };
    for (const auto& test : cases)
        EXPECT_EQ(Window::FitToDisplay(test.wanted, display), test.window)
            << test.wanted.x << "x" << test.wanted.y;
}

// It moves the mouse, so ctest runs it on a display of its own.
TEST(RealWindow, TakesClicksKeysAndTheWheelAlsoAfterAResize) {
    if (!std::getenv("QUORIN_SPARE_DISPLAY"))
        GTEST_SKIP() << "Run it as `ctest -R window`";

    WorkbenchWindow bench;

    const Scene& scene = Scene::Instance();
    const std::vector<WindowStep> steps = {
        {"windowfocus --sync mousemove --window %1 80 75 click 1",
         [&] { return scene.Find<Toggle>()->IsOn(); }},
        // The picture keeps its shape, so it is now 200 points from the left edge.
        {"windowsize --sync 720 569 mousemove --window %1 280 75 click 1",
         [&] { return !scene.Find<Toggle>()->IsOn(); }},
        {"mousemove --window %1 360 500 click 5", [&] { return scene.Find<ScrollView>()->GetOffset() > 0; }},
        {"mousemove --window %1 360 185 click 1", [] { return App::Get<Input>().TextCaret().has_value(); }},
        {"key c a t BackSpace f e", [&] { return scene.Find<TextField>()->GetText() == "cafe"; }},
        {"key Escape", [] { return App::Get<Input>().WasBackKeyReleased(); }},
    };
    EXPECT_EQ(PlayInWindow(bench.game, bench.host, steps), steps.size());
}

// A field may take the caret in a frame after which the game sleeps until its next idle picture, as after
// a stall: what the player typed meanwhile is read as the game sleeps, and must still be text.
TEST(RealWindow, KeepsWhatIsTypedWhileTheGameSleepsJustAfterAFieldTookTheCaret) {
    if (!std::getenv("QUORIN_SPARE_DISPLAY"))
        GTEST_SKIP() << "Run it as `ctest -R window`";

    WorkbenchWindow bench;

    TextField& field = *Scene::Instance().Find<TextField>();
    // Untouched this long, the game counts as idle and sleeps between its pictures.
    constexpr int kIdleFrames =
        FramePacer::kFramesPerSecond * (DrawPacer::kLivelyAfterInput.count() + 500) / 1000;
    int frame = 0;
    bool isTyped = false;
    bench.host.Run([&] {
        bench.game.Step();
        ++frame;
        if (frame == 1) {
            OnGameWindow("windowfocus --sync");
        } else if (frame == kIdleFrames) {
            field.SetFocus(true);
        } else if (!isTyped && App::Get<Input>().TextCaret()) {
            OnGameWindow("key c a f e");
            isTyped = true;
        }
        if (field.GetText() == "cafe" || frame > kIdleFrames + kPatienceFrames)
            App::Get<Device>().RequestQuit();
    });
    EXPECT_TRUE(isTyped);
    EXPECT_EQ(field.GetText(), "cafe");
}

} // namespace
} // namespace quorin
