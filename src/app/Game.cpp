/*
 * Builds one run of the game from its setup, steps it frame by frame, and saves as it goes and at
 * the end. The constructor opens the content, then the settings, then the data folder, so a faulty
 * setting throws before the folder is locked. Start runs the wiring phases around the first scene,
 * and Quit signals the device's listeners before it flushes the preferences, so what they set
 * there is still written.
 */
#include "app/Game.h"

#include "app/SettingsLoader.h"
#include "app/options/LaunchOptions.h"
#include "app/wiring/Wiring.h"
#include "core/language/LanguageCodes.h"
#include "engine/assets/Assets.h"
#include "engine/data/Settings.h"
#include "engine/draw/Screen.h"
#include "engine/host/Device.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Template.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace quorin {
namespace {

constexpr int kFramesBetweenPreferenceSaves = 60;

/// The smallest size of this shape that holds the reference layout.
Vec2 InReferencePixels(Vec2 size) {
    const Vec2 scale = kReferenceSize / size;
    // The larger factor makes both sides fit: 50x50 against a 100x200 reference is scaled by 4 to
    // 200x200, where 2 would leave it too short.
    return size * std::max(scale.x, scale.y);
}

} // namespace

GameSetup GameSetup::From(const LaunchOptions& options) {
    GameSetup setup{.dataFolder = options.dataFolder};
    if (!options.settingsFile.empty())
        setup.settings = ReadSettingsFile(options.settingsFile);
    if (!options.language.empty())
        setup.settings.Set("language", options.language);
    if (!options.channel.empty())
        setup.settings.Set("channel", options.channel);
    if (options.size)
        setup.screenSize = *options.size;
    return setup;
}

Game::Game(const GameSetup& setup) : m_FirstScene(setup.firstScene), m_App(setup.app) {
    App::Get<Assets>().Open(setup.contentFolder);
    LoadSettings(setup.settings);
    // Only the overrides are asked, so a language in the shipped settings gives way to the
    // system's.
    if (setup.systemLanguage && !setup.settings.Find("language") && IsSpokenInFull(*setup.systemLanguage))
        App::Get<Settings>().Set("language", CodeOf(*setup.systemLanguage));
    App::Get<Screen>().SetSize(InReferencePixels(setup.screenSize));

    m_Lock.emplace(setup.dataFolder);
    const auto& folder =
        App::Provide<DataFolder>(std::make_shared<DataFolder>(std::filesystem::absolute(setup.dataFolder)));
    App::Provide<Preferences>(std::make_shared<Preferences>(folder.Private() / "preferences.json"));
    Wiring::Run(WiringPhase::Ports);
}

Game::~Game() {
    Quit();
}

void Game::Start() {
    // Set first, so that a start that throws midway is still quit by the destructor.
    m_IsRunning = true;
    Wiring::Run(WiringPhase::BeforeScene);
    App::Get<Assets>().GetTemplate(m_FirstScene).Instantiate();
    Wiring::Run(WiringPhase::AfterScene);
}

void Game::Step() {
    RunFrame();
    if (FrameClock::Instance().FrameCount() % kFramesBetweenPreferenceSaves == 0)
        App::Get<Preferences>().Save();
}

void Game::Quit() {
    // A second call, or one without a Start, does nothing.
    if (!std::exchange(m_IsRunning, false))
        return;
    App::Get<Device>().Quitting();
    App::Get<Preferences>().Flush();
}

} // namespace quorin
