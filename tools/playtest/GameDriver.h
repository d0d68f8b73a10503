#pragma once

#include "app/Game.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace quorin {

class DataFolder;
class ErrorWatch;
class Window;

struct DriverSetup {
    /// Without a data folder the driver makes a temporary one. The log, if any, sees every line.
    GameSetup game{.app = {.seed = 1}};
    /// The wall clock at the first launch, in Unix seconds.
    std::optional<std::int64_t> now;
    /// Paces the frames by the machine's clock, for playing against real servers.
    bool isRealTime = false;
    /// Leaves each pose until the game reads what it sets, or a picture is taken (Animator): for a run
    /// that draws only its shots. A caller that paints the scene itself leaves it off.
    bool arePosesStruckWhenRead = false;
    /// Runs at every launch between the wiring and the first scene: the place to rebind a port.
    std::function<void()> beforeStart;
    /// Where verbs print; standard output without it.
    std::shared_ptr<std::ostream> out;
};

/// Plays the real game without a display, as a player would: by pointer events and the hit test.
/// Points are in reference pixels from the top left, and a name is a node's name or the end of its
/// path. Whatever goes wrong, an error line of the game included, throws `PlayFailure`.
class GameDriver {
public:
    static constexpr double kDefaultPatience = 30;

    GameDriver();
    ~GameDriver();

    /// Read by the next `Launch`.
    DriverSetup& Options() { return m_Setup; }
    void Launch();
    /// Does what the start window does once the player is in, but without it: loads the bundles and
    /// the saves, and waits until the game is initialised.
    void LoadGame();
    /// A normal quit. Afterwards there is no `App`.
    void Quit();
    bool IsRunning() const { return m_Game != nullptr; }
    /// How many times the game has been launched, by `Launch` or `Away`.
    int Launches() const { return m_Launches; }
    /// Quits, moves the clock on, and launches again on the same data.
    void Away(double seconds);
    /// Minimises the game for a while.
    void Pause(double seconds);
    /// Sets the device's wall clock while the game runs, as a player in the system settings does.
    void SetWallClock(std::int64_t unixSeconds);

    void Step();
    /// The longest that one frame of the game has taken since the last call, in seconds.
    double TakeLongestFrame() { return std::exchange(m_LongestFrame, 0); }
    void Wait(double seconds);
    /// False when the time runs out first.
    bool WaitFor(const std::function<bool()>& condition, double seconds = kDefaultPatience);
    Node& Until(std::string_view name, double seconds = kDefaultPatience);
    void Gone(std::string_view name, double seconds = kDefaultPatience);
    void Sees(std::string_view text);

    /// Where a tap would reach a node of this name right now.
    std::optional<Vec2> FindTapPoint(std::string_view name) const;
    /// Gives a control a moment to slide in, and fails if something else would still take the tap.
    void Tap(std::string_view name);
    void Tap(Vec2 point);
    void Hold(std::string_view name, double seconds);
    void Hold(Vec2 point, double seconds);
    /// Comes to rest before letting go, so that a list moves by just that much.
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string text);
    /// Sends any other event, and runs the frame that takes it.
    void Send(InputEvent event);

    /// Writes a PNG file with the real renderer, which needs no display.
    void Shot(const std::filesystem::path& file);
    /// The same, but leaves the game's error lines for later.
    void Picture(const std::filesystem::path& file);
    std::ostream& Out() const { return m_Setup.out ? *m_Setup.out : std::cout; }

    /// What verbs keep from one line of a script to the next, made from the driver at its first use in
    /// this launch of the game: a player that goes on where the last line left him. The game's clock
    /// starts again at each launch, and so does what is kept.
    template <class T>
    T& Kept() {
        auto& [launch, kept] = m_Kept[std::type_index(typeid(T))];
        if (!kept || launch != m_Launches) {
            kept = std::make_shared<T>(*this);
            launch = m_Launches;
        }
        return *static_cast<T*>(kept.get());
    }

    /// Error lines that hold this text are expected from now on.
    void Allow(std::string text);
    void CheckErrors();

private:
    std::shared_ptr<Clock> MakeClock();
    void KeepTime();
    Vec2 AimAt(std::string_view name);
    void SendPointer(InputEvent::Kind kind, Vec2 point);

    DriverSetup m_Setup;
    std::shared_ptr<ErrorWatch> m_Errors;
    std::unique_ptr<DataFolder> m_TemporaryFolder;
    std::shared_ptr<SteppedClock> m_SteppedClock;
    std::chrono::steady_clock::time_point m_NextFrame;
    std::unique_ptr<Window> m_Window;
    std::unique_ptr<Game> m_Game;
    double m_LongestFrame = 0;
    int m_Launches = 0;
    /// Requests and datagrams that have not had their answer.
    std::shared_ptr<int> m_ExchangesUnderWay = std::make_shared<int>(0);
    /// Last, so that what verbs keep goes before the rest of the driver.
    std::map<std::type_index, std::pair<int, std::shared_ptr<void>>> m_Kept;
};

} // namespace quorin
