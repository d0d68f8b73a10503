#include "playtest/GameDriver.h"

#include "core/lifecycle/GameLifecycle.h"
#include "core/lifecycle/GameLoader.h"
#include "core/net/NetworkTransport.h"
#include "core/timers/MainDispatcher.h"
#include "engine/animation/Animator.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/base/Saturate.h"
#include "engine/draw/ScreenPicture.h"
#include "engine/host/Device.h"
#include "engine/host/FramePacer.h"
#include "engine/host/SystemClock.h"
#include "engine/host/desktop/Window.h"
#include "engine/host/render/Renderer.h"
#include "engine/scene/FrameClock.h"
#include "engine/storage/DataFolder.h"
#include "platform/story/FirstPlotPlayer.h"
#include "playtest/ErrorWatch.h"
#include "playtest/PlayFailure.h"
#include "playtest/Sight.h"
#include "ui/views/WindowManager.h"

#include <cmath>
#include <thread>

namespace quorin {
namespace {

/// How long a player waits for something that should be there already.
constexpr double kGlanceSeconds = 2;
constexpr double kTapSeconds = 0.05;
constexpr int kDragFrames = 15;
constexpr double kDragRestSeconds = 0.25;

/// How long a frame on the stepped clock lasts in real time while the network has an answer to give.
constexpr auto kFrameWhileWaitingForNetwork = std::chrono::milliseconds(1);

/// Counts the exchanges under way, so that a stepped clock does not run through a whole timeout while the
/// reply is still on its way, as it would not on a device that takes a sixtieth of a second a frame.
class CountingTransport final : public NetworkTransport {
public:
    CountingTransport(NetworkTransport& inner, std::shared_ptr<int> underWay)
        : m_Inner(inner), m_UnderWay(std::move(underWay)) {}

    bool IsReachable() const override { return m_Inner.IsReachable(); }
    std::unique_ptr<NetworkExchange> Send(HttpRequest request) override {
        return Count(m_Inner.Send(std::move(request)));
    }
    std::unique_ptr<NetworkExchange> SendDatagram(DatagramRequest request) override {
        return Count(m_Inner.SendDatagram(std::move(request)));
    }

private:
    class Exchange final : public NetworkExchange {
    public:
        Exchange(std::unique_ptr<NetworkExchange> inner, std::shared_ptr<int> underWay)
            : m_Inner(std::move(inner)), m_UnderWay(std::move(underWay)) {
            ++*m_UnderWay;
        }
        ~Exchange() override { Finish(); }

        std::optional<NetworkReply> Poll() override {
            std::optional<NetworkReply> reply = m_Inner->Poll();
            if (reply)
                Finish();
            return reply;
        }

    private:
        void Finish() {
            if (!std::exchange(m_IsFinished, true))
                --*m_UnderWay;
        }

        std::unique_ptr<NetworkExchange> m_Inner;
        std::shared_ptr<int> m_UnderWay;
        bool m_IsFinished = false;
    };

    std::unique_ptr<NetworkExchange> Count(std::unique_ptr<NetworkExchange> exchange) {
        return exchange ? std::make_unique<Exchange>(std::move(exchange), m_UnderWay) : nullptr;
    }

    NetworkTransport& m_Inner;
    std::shared_ptr<int> m_UnderWay;
};

/// Pictures that the game takes for itself come from the driver's renderer, as its screenshots do.
class DriverPicture final : public ScreenPicture {
public:
    explicit DriverPicture(GameDriver& driver) : m_Driver(driver) {}
    void Save(const std::filesystem::path& file) override { m_Driver.Picture(file); }

private:
    GameDriver& m_Driver;
};

std::int64_t FramesIn(double seconds) {
    return SaturatingCast<std::int64_t>(std::round(seconds / FrameClock::kFrameSeconds));
}

} // namespace

GameDriver::GameDriver() = default;
GameDriver::~GameDriver() = default;

void GameDriver::Launch() {
    ++m_Launches;
    if (!m_Errors)
        m_Errors = std::make_shared<ErrorWatch>(m_Setup.game.app.log);
    if (m_Setup.game.dataFolder.empty()) {
        m_TemporaryFolder = std::make_unique<DataFolder>();
        // One level down, so that the cloud's stand-in beside it is removed as well.
        m_Setup.game.dataFolder = m_TemporaryFolder->Persistent() / "quorin";
    }

    GameSetup setup = m_Setup.game;
    setup.app.clock = MakeClock();
    setup.app.log = m_Errors;
    m_Game = std::make_unique<Game>(setup);
    RecordingAudioOutput::Install();
    App::Provide<ScreenPicture>(std::make_shared<DriverPicture>(*this));
    if (m_Setup.beforeStart)
        m_Setup.beforeStart();
    // The transport that it replaces lives as long as the App.
    App::Provide<NetworkTransport>(
        std::make_shared<CountingTransport>(App::Get<NetworkTransport>(), m_ExchangesUnderWay));
    m_Game->Start();
}

void GameDriver::LoadGame() {
    if (GameLifecycle::IsGameInied())
        return;
    GameLoader& loader = App::Get<GameLoader>();
    FirstPlotPlayer::MarkWatched();
    Until("Window_Start");
    loader.LoadOtherAB();
    if (!WaitFor([&] { return loader.OtherAbLoadOk(); }))
        throw PlayFailure("the bundles do not finish loading");
    const RoutineHandle start = GameLifecycle::Host().StartRoutine(loader.InitGameComponent({}));
    if (!WaitFor([&] { return start.IsDone(); }))
        throw PlayFailure("the game does not finish initialising");
    WindowManager::Instance().RemoveInstance(WindowName::Window_Start);
    Step();
}

void GameDriver::Quit() {
    if (!IsRunning())
        return;
    m_Setup.now = App::Get<Clock>().UnixSeconds();
    // The next run must not draw the same numbers again.
    ++m_Setup.game.app.seed;
    m_Game.reset();
    CheckErrors();
}

void GameDriver::Away(double seconds) {
    Quit();
    m_Setup.now = SaturatingAdd(m_Setup.now.value(), SaturatingCast<std::int64_t>(seconds));
    Launch();
}

void GameDriver::Pause(double seconds) {
    App::Get<Device>().SetPaused(true);
    if (m_SteppedClock)
        m_SteppedClock->Advance(seconds);
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    App::Get<Device>().SetPaused(false);
    Step();
}

void GameDriver::SetWallClock(std::int64_t unixSeconds) {
    if (!m_SteppedClock)
        throw PlayFailure("the clock cannot be set on real time");
    m_SteppedClock->SetUnixSeconds(unixSeconds);
}

void GameDriver::Step() {
    if (App::Get<Device>().IsQuitRequested())
        throw PlayFailure("the game has asked to quit");
    KeepTime();
    // Set at every step, since a relaunch makes a new App.
    Animator::SetPosesStruckWhenRead(m_Setup.arePosesStruckWhenRead);
    const auto start = std::chrono::steady_clock::now();
    m_Game->Step();
    m_LongestFrame = std::max(
        m_LongestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    CheckErrors();
}

void GameDriver::Wait(double seconds) {
    for (auto frames = FramesIn(seconds); frames > 0; --frames)
        Step();
}

bool GameDriver::WaitFor(const std::function<bool()>& condition, double seconds) {
    for (auto frames = FramesIn(seconds); !condition();) {
        if (frames <= 0)
            return false;
        // A frame spent waiting for a reply lasts a moment of real time, however long the reply takes on a
        // busy machine, so it does not use up the patience: the exchange's own timeout still runs.
        const bool isReplyOnItsWay = *m_ExchangesUnderWay > 0;
        Step();
        if (!isReplyOnItsWay)
            --frames;
    }
    return true;
}

Node& GameDriver::Until(std::string_view name, double seconds) {
    if (!WaitFor([name] { return !Sight::FindShown(name).empty(); }, seconds))
        throw PlayFailure("{} is not shown after {} s", name, seconds);
    return *Sight::FindShown(name).front();
}

void GameDriver::Gone(std::string_view name, double seconds) {
    if (!WaitFor([name] { return Sight::FindShown(name).empty(); }, seconds))
        throw PlayFailure("{} is still shown after {} s", name, seconds);
}

void GameDriver::Sees(std::string_view text) {
    if (!WaitFor([text] { return Sight::ShowsText(text); }, kGlanceSeconds))
        throw PlayFailure("nothing on the screen reads \"{}\"", text);
}

std::optional<Vec2> GameDriver::FindTapPoint(std::string_view name) const {
    for (const Ref<Node>& node : Sight::FindShown(name))
        if (const auto point = Sight::FindTapPoint(*node))
            return point;
    return std::nullopt;
}

void GameDriver::Tap(std::string_view name) {
    Tap(AimAt(name));
}

void GameDriver::Tap(Vec2 point) {
    // Down and up share a frame, so that a target on the move cannot slip out from under the tap.
    App::Get<Input>().Push({.kind = InputEvent::Kind::PointerDown, .position = Sight::FlipY(point)});
    SendPointer(InputEvent::Kind::PointerUp, point);
    Wait(kTapSeconds);
}

void GameDriver::Hold(std::string_view name, double seconds) {
    Hold(AimAt(name), seconds);
}

void GameDriver::Hold(Vec2 point, double seconds) {
    SendPointer(InputEvent::Kind::PointerDown, point);
    Wait(seconds);
    SendPointer(InputEvent::Kind::PointerUp, point);
}

void GameDriver::Drag(Vec2 from, Vec2 to) {
    SendPointer(InputEvent::Kind::PointerDown, from);
    for (int frame = 1; frame <= kDragFrames; ++frame)
        SendPointer(InputEvent::Kind::PointerMove,
                    glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
    Wait(kDragRestSeconds);
    SendPointer(InputEvent::Kind::PointerUp, to);
}

void GameDriver::Type(std::string text) {
    if (!WaitFor([] { return App::Get<Input>().TextCaret().has_value(); }, kGlanceSeconds))
        throw PlayFailure("no text field is taking text; tap one first");
    Send({.kind = InputEvent::Kind::Text, .text = std::move(text)});
}

void GameDriver::Send(InputEvent event) {
    App::Get<Input>().Push(std::move(event));
    Step();
}

void GameDriver::Shot(const std::filesystem::path& file) {
    Picture(file);
    CheckErrors();
}

void GameDriver::Picture(const std::filesystem::path& file) {
    const glm::ivec2 size = m_Setup.game.screenSize;
    if (!m_Window)
        m_Window = std::make_unique<Window>(Window::Mode::Offscreen, size);
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Renderer(m_Window->Handle(), /*waitsForDisplay=*/false).SaveScreenshot(file, size.x, size.y);
}

void GameDriver::Allow(std::string text) {
    m_Errors->Allow(std::move(text));
}

void GameDriver::CheckErrors() {
    m_Errors->Check();
}

std::shared_ptr<Clock> GameDriver::MakeClock() {
    if (!m_Setup.isRealTime)
        return m_SteppedClock =
                   std::make_shared<SteppedClock>(m_Setup.now.value_or(SteppedClock::kDefaultStart));
    const std::int64_t machineNow = SystemClock().UnixSeconds();
    return std::make_shared<SystemClock>(std::chrono::seconds(m_Setup.now.value_or(machineNow) - machineNow));
}

void GameDriver::KeepTime() {
    if (m_SteppedClock) {
        m_SteppedClock->Advance(FrameClock::kFrameSeconds);
        // A job in the background works on a disk and cores that others share, and takes the real time that
        // it takes: meanwhile the frames keep a device's pace, so that a script's patience lasts as long as
        // it says.
        if (MainDispatcher::IsAnyJobRunning())
            std::this_thread::sleep_for(FramePacer::kFrame);
        else if (*m_ExchangesUnderWay > 0)
            std::this_thread::sleep_for(kFrameWhileWaitingForNetwork);
        return;
    }
    m_NextFrame = std::max(m_NextFrame + FramePacer::kFrame, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_NextFrame);
}

Vec2 GameDriver::AimAt(std::string_view name) {
    std::optional<Vec2> point;
    if (WaitFor([&] { return (point = FindTapPoint(name)).has_value(); }, kGlanceSeconds))
        return *point;
    const std::vector<Ref<Node>> shown = Sight::FindShown(name);
    throw PlayFailure("cannot tap {}: {}", name,
                      shown.empty() ? "it is not shown" : Sight::DescribeObstacle(*shown.front()));
}

void GameDriver::SendPointer(InputEvent::Kind kind, Vec2 point) {
    Send({.kind = kind, .position = Sight::FlipY(point)});
}

} // namespace quorin
