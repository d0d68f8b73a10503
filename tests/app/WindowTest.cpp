#include "engine/host/desktop/Window.h"
#include "app/Game.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TextField.h"
#include "engine/controls/Toggle.h"
#include "engine/host/Device.h"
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

/// Returns how many steps the game took before it stopped answering.
std::size_t PlayInWindow(Game& game, DesktopHost& host, const std::vector<WindowStep>& steps) {
    constexpr int kPatienceFrames = 600;
    std::size_t done = 0;
    int framesWaited = 0;
    host.Run([&] {
        game.Step();
        if (done == steps.size() || framesWaited > kPatienceFrames) {
            App::Get<Device>().RequestQuit();
        } else if (framesWaited++ == 0) {
            const auto command =
                Format("xdotool search --sync --onlyvisible --name '^Quorin$' {}", steps[done].xdotool);
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
        } else if (steps[done].isTaken()) {
            ++done;
            framesWaited = 0;
        }
    });
    return done;
}

// It moves the mouse, so ctest runs it on a display of its own.
TEST(RealWindow, TakesClicksKeysAndTheWheelAlsoAfterAResize) {
    if (!std::getenv("QUORIN_SPARE_DISPLAY"))
        GTEST_SKIP() << "Run it as `ctest -R window`";

    const DataFolder folder;
    Window window(Window::Mode::OnDisplay, glm::ivec2(320, 569));
    Game game({.contentFolder = ProgramFolder() / "testdata",
               .dataFolder = folder.Persistent(),
               .firstScene = "Workbench"});
    DesktopHost host(window);
    game.Start();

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
    EXPECT_EQ(PlayInWindow(game, host, steps), steps.size());
}

} // namespace
} // namespace quorin
