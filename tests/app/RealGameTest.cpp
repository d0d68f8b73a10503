#include "app/Game.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Screen.h"
#include "engine/host/Device.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/host/desktop/Window.h"
#include "engine/host/render/PictureFile.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "platform/story/FirstPlotPlayer.h"
#include "playtest/EnterGame.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "standins/native/ShareSheetRecorder.h"
#include "support/AppTest.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <set>

#include <SDL.h>

namespace quorin {
namespace {

constexpr glm::ivec2 kWindowSize{320, 569};
constexpr float kWindowScale = static_cast<float>(kWindowSize.x) / kReferenceSize.x;

/// One thing that the player does: a click on a node, or a key for a target "key NAME", unless `target`
/// is empty, repeated until `isDone`.
struct Move {
    const char* target;
    std::function<bool()> isDone;
    std::function<void()> afterwards = [] {};
};

bool IsShown(std::string_view name) {
    return !Sight::FindShown(name).empty();
}

/// Clicks the node with the real mouse, if a click can reach it. False if none can.
bool ClickOn(std::string_view name) {
    // Aimed at the scene as the next picture shows it, which is the scene that the click will meet: frames
    // that were run but not drawn leave their poses to the picture.
    Animator::PoseAll();
    for (const Ref<Node>& node : Sight::FindShown(name)) {
        if (const std::optional<Vec2> point = Sight::FindTapPoint(*node)) {
            const auto command =
                Format("xdotool search --sync --onlyvisible --name '^Quorin$' windowfocus --sync "
                       "mousemove --window %1 {} {} click 1",
                       static_cast<int>(point->x * kWindowScale), static_cast<int>(point->y * kWindowScale));
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
            return true;
        }
    }
    return false;
}

/// Presses a key of the real keyboard, as xdotool names it.
bool PressKey(std::string_view key) {
    const auto command =
        Format("xdotool search --sync --onlyvisible --name '^Quorin$' windowfocus --sync key {}", key);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return true;
}

/// Clicks the node, or presses the key that the target names.
bool Act(std::string_view target) {
    constexpr std::string_view kKey = "key ";
    return target.starts_with(kKey) ? PressKey(target.substr(kKey.size())) : ClickOn(target);
}

void CloseTheWindow() {
    const auto command =
        Format("xdotool search --sync --onlyvisible --name '^Quorin$' | head -n 1 | xargs {}",
               std::getenv("QUORIN_CLOSE_WINDOW"));
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

/// Tells when the end of the last click or key sent has come from the display. Until it has, the game is
/// held still: a slow display brings it frames later, and a target that grows or folds out meanwhile, as a
/// popup does as it opens, would no longer be where the click was aimed.
class DeliveryWatch {
public:
    DeliveryWatch() { SDL_AddEventWatch(&DeliveryWatch::See, this); }
    ~DeliveryWatch() { SDL_DelEventWatch(&DeliveryWatch::See, this); }
    DeliveryWatch(const DeliveryWatch&) = delete;
    DeliveryWatch& operator=(const DeliveryWatch&) = delete;

    void Sent() { m_IsArrived = false; }
    bool IsArrived() const { return m_IsArrived; }

private:
    static int See(void* self, SDL_Event* event) {
        if ((event->type == SDL_MOUSEBUTTONUP && event->button.button == SDL_BUTTON_LEFT) ||
            event->type == SDL_KEYUP)
            static_cast<DeliveryWatch*>(self)->m_IsArrived = true;
        return 1;
    }

    bool m_IsArrived = true;
};

/// Whether the frame just run took the end of a click, or a key.
bool TookAClickOrKey() {
    const Input& input = App::Get<Input>();
    return input.WasReleased() || input.WasBackKeyReleased() ||
           std::ranges::any_of(input.Events(),
                               [](const InputEvent& event) { return event.kind == InputEvent::Kind::Key; });
}

/// Plays the moves in a window, the last of which closes it, and returns how many were done. `atQuit` runs
/// once the window is closed, on the game as it is saved.
std::size_t PlayUntilClosed(
    const DataFolder& folder, const std::vector<Move>& moves, const std::function<void()>& atQuit = [] {}) {
    // Guests take their time; the game runs faster than the clock while it waits for them.
    constexpr int kFramesPerStep = 3;
    // A click or a key is made again only this long after the game took the last one, in its own frames:
    // however long the display takes to bring it, a move is not made twice, as an Escape pressed twice
    // would close two popups.
    constexpr int kFramesBetweenClicks = 90;
    // Two minutes of frames: only a hang takes as long.
    constexpr int kPatienceFrames = 60 * 120;

    Window window(Window::Mode::OnDisplay, kWindowSize);
    Game game({.dataFolder = folder.Persistent()});
    DesktopHost host(window);
    DeliveryWatch delivery;
    game.Start();
    FirstPlotPlayer::MarkWatched();

    std::size_t done = 0;
    bool isClickOnItsWay = false;
    int framesSinceClick = kFramesBetweenClicks;
    int framesLeft = kPatienceFrames;
    host.Run([&] {
        for (int frame = 0; frame < kFramesPerStep && (!isClickOnItsWay || delivery.IsArrived()); ++frame) {
            game.Step();
            isClickOnItsWay = isClickOnItsWay && !TookAClickOrKey();
        }
        if (--framesLeft == 0) {
            Sight::Dump(std::cerr);
            ADD_FAILURE() << "Stuck after " << done << " moves";
            return App::Get<Device>().RequestQuit();
        }
        // The last move closes the window, and the game is to end by itself.
        if (done == moves.size())
            return;
        const Move& move = moves[done];
        if (move.isDone()) {
            move.afterwards();
            ++done;
            framesSinceClick = kFramesBetweenClicks;
        } else if (!isClickOnItsWay && ++framesSinceClick >= kFramesBetweenClicks) {
            delivery.Sent();
            // A guest met for the first time is introduced by a popup of his own.
            if (ClickOn("Pop_NewCusEnter/Body/Buttons/Welcome") || (move.target && Act(move.target))) {
                framesSinceClick = 0;
                isClickOnItsWay = true;
            }
        }
    });
    atQuit();
    game.Quit();
    return done;
}

/// How many colours the picture of the last share holds: one for a blank picture, none without one.
std::size_t ColoursOfLastShare() {
    const auto& shares = App::Get<ShareSheetRecorder>().Shares();
    if (shares.empty())
        return 0;
    const std::vector<std::uint8_t>& file = shares.back().picture;
    const std::optional<Bitmap> picture =
        DecodePictureFile({reinterpret_cast<const char*>(file.data()), file.size()});
    if (!picture)
        return 0;
    EXPECT_EQ(glm::ivec2(picture->width, picture->height), glm::ivec2(App::Get<Screen>().GetSize()))
        << "the whole screen";
    std::set<std::uint32_t> colours;
    for (std::size_t at = 0; at + 3 < picture->rgba.size(); at += 4)
        colours.insert(std::uint32_t{picture->rgba[at]} << 16 | std::uint32_t{picture->rgba[at + 1]} << 8 |
                       picture->rgba[at + 2]);
    return colours.size();
}

bool Owns(const char* decoration) {
    return GameDataManager::HallDecorationUserData().HasDecoration(decoration);
}

// It moves the mouse, so ctest runs it on a display of its own.
TEST(RealGame, APlayerFurnishesServesAndCollectsAndFindsItAllAfterClosingTheWindow) {
    if (!std::getenv("QUORIN_SPARE_DISPLAY") || !std::getenv("QUORIN_CLOSE_WINDOW"))
        GTEST_SKIP() << "Run it as `ctest -R window`";

    const DataFolder folder;
    std::int64_t coinsBeforeServing = 0;
    std::int64_t coinsPaid = 0;
    std::int64_t coinsAtQuit = 0;
    std::size_t coloursShared = 0;
    const auto coins = [] { return GoodsBagUtility::Coin().GetGoodsCount(); };
    const auto inHall = [] {
        return IsShown("Window_Main") && !IsShown("Window_Start") && !IsShown("BlockClick");
    };
    const std::vector<Move> firstVisit = {
        // Only the opening story and the tutorials are skipped; they have their own tests.
        {nullptr, [] { return IsShown("Btn_Guest"); }, SkipIntroductions},
        {"Btn_Guest", [] { return !IsShown("Btn_Guest"); }},
        {nullptr, inHall},
        // The cafe is shown to friends with a picture of the screen as it is.
        {"Btn_FoldOut", [] { return IsShown("Btn_Share"); }},
        {"Btn_Share", [] { return !App::Get<ShareSheetRecorder>().Shares().empty(); },
         [&] { coloursShared = ColoursOfLastShare(); }},
        {"FoldOutMask", [] { return !IsShown("Btn_Share"); }},
        {"Btn_Menu", [] { return IsShown("Pop_Menu"); }},
        {"Dec_Desk1_1001", [] { return IsShown("StackPop_BuyFitment"); }},
        {"Buy", [] { return Owns("Dec_Desk1_1001"); }},
        {"StackPop_BuyFitment/Close", [] { return !IsShown("StackPop_BuyFitment"); }},
        {"Dec_PC1_1001", [] { return IsShown("StackPop_BuyFitment"); }},
        {"Buy", [] { return Owns("Dec_PC1_1001"); }},
        {"StackPop_BuyFitment/Close", [] { return !IsShown("StackPop_BuyFitment"); }},
        {"Pop_Menu/Close", [] { return !IsShown("Pop_Menu"); }, [&] { coinsBeforeServing = coins(); }},
        // A guest sits down and asks for his game; he pays when he has played.
        {"PlayGameBubble", [] { return IsShown("Btn_Drop"); }},
        {"Btn_Drop", [&] { return coins() > coinsBeforeServing; }, [&] { coinsPaid = coins(); }},
        {nullptr, [] { return true; }, CloseTheWindow},
    };
    // Frames run on until the window's closing reaches the game, and a guest may pay meanwhile.
    EXPECT_EQ(PlayUntilClosed(folder, firstVisit, [&] { coinsAtQuit = coins(); }), firstVisit.size());
    // A blank or black picture holds one colour; the hall holds hundreds.
    EXPECT_GT(coloursShared, 200U);

    bool isAllThere = false;
    const std::vector<Move> nextVisit = {
        {nullptr, [] { return IsShown("Btn_EnterGame"); }},
        {"Btn_EnterGame", inHall},
        {nullptr,
         [&] {
             isAllThere = Owns("Dec_Desk1_1001") && Owns("Dec_PC1_1001") && coins() == coinsAtQuit &&
                          Sight::ShowsText(std::to_string(coinsAtQuit));
             return true;
         },
         CloseTheWindow},
    };
    EXPECT_EQ(PlayUntilClosed(folder, nextVisit), nextVisit.size());
    EXPECT_TRUE(isAllThere);
    EXPECT_GT(coinsPaid, coinsBeforeServing);
}

// Esc is the phone's back key: it closes what lies on top, and asks to leave only when nothing does.
TEST(RealGame, EscClosesTheTopmostPopupAndOnlyThenAsksToLeave) {
    if (!std::getenv("QUORIN_SPARE_DISPLAY") || !std::getenv("QUORIN_CLOSE_WINDOW"))
        GTEST_SKIP() << "Run it as `ctest -R window`";

    const DataFolder folder;
    const auto inHall = [] {
        return IsShown("Window_Main") && !IsShown("Window_Start") && !IsShown("BlockClick");
    };
    const auto asksToLeave = [] { return IsShown("SystemDialog"); };
    bool leaveAskedOverPopup = false;
    const auto watchLeave = [&] { leaveAskedOverPopup = leaveAskedOverPopup || asksToLeave(); };
    const std::vector<Move> moves = {
        {nullptr, [] { return IsShown("Btn_Guest"); }, SkipIntroductions},
        {"Btn_Guest", [] { return !IsShown("Btn_Guest"); }},
        {nullptr, inHall},
        {"Btn_Menu", [] { return IsShown("Pop_Menu"); }},
        {"Dec_Desk1_1001", [] { return IsShown("StackPop_BuyFitment"); }},
        {"key Escape", [] { return !IsShown("StackPop_BuyFitment"); }, watchLeave},
        {nullptr, [] { return IsShown("Pop_Menu"); }, watchLeave},
        {"key Escape", [] { return !IsShown("Pop_Menu"); }, watchLeave},
        {"key Escape", asksToLeave},
        {"key Escape", [&] { return !asksToLeave(); }, CloseTheWindow},
    };
    EXPECT_EQ(PlayUntilClosed(folder, moves), moves.size());
    EXPECT_FALSE(leaveAskedOverPopup);
}

} // namespace
} // namespace quorin
