#pragma once

#include "core/language/LanguageText.h"
#include "engine/base/App.h"
#include "engine/base/Geometry.h"
#include "engine/data/Settings.h"
#include "engine/host/Files.h"

#include <filesystem>
#include <optional>

namespace quorin {

struct LaunchOptions;

/// Everything that one run of the game is given.
struct GameSetup {
    /// Throws when the settings file is faulty.
    static GameSetup From(const LaunchOptions& options);

    AppSetup app;
    std::filesystem::path contentFolder = ProgramFolder() / "data";
    std::filesystem::path dataFolder;
    /// Laid over the shipped settings.
    Value settings = Value::Map();
    /// Only its shape matters.
    Vec2 screenSize = kReferenceSize;
    std::string firstScene = "FirstScene";
    /// Spoken when no setting names a language, if the game has all its texts.
    std::optional<MultiLanguageType> systemLanguage;
};

/// One run of the whole game, from launch to quit. It knows no window: the desktop, `playtest` and
/// the tests each step it in their own way.
class Game {
public:
    /// Builds the `App` and binds its ports; a caller may rebind some before `Start`. Throws when the
    /// content or a setting is faulty, or the data folder is unwritable or in use.
    explicit Game(const GameSetup& setup);
    ~Game();

    /// Brings up the first scene.
    void Start();
    /// Runs one frame.
    void Step();
    /// Lets everything save. The destructor does it for a game that has not quit.
    void Quit();

private:
    std::string m_FirstScene;
    bool m_IsRunning = false;
    /// Outlives the `App`, whose services write until they are destroyed.
    std::optional<FolderLock> m_Lock;
    App m_App;
};

} // namespace quorin
