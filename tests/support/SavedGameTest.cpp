/*
 * Builds a game without a scene on a folder that outlives each App, so that a test can quit, skip
 * time and load its saves again. Launch supplies services and tables first, then loads the
 * records, and announces the game last.
 */
#include "support/SavedGameTest.h"

#include "app/SettingsLoader.h"
#include "core/language/LanguageManager.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/time/GetServerTime.h"
#include "core/timers/MainDispatcher.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "support/Bundles.h"

namespace quorin {

SavedGameTest::SavedGameTest() {
    Launch();
}

// m_App belongs to the base class and would otherwise outlive m_Folder, a member of this one.
SavedGameTest::~SavedGameTest() {
    // Before the folder goes.
    Quit();
}

void SavedGameTest::Quit() {
    m_App.reset();
}

void SavedGameTest::Launch(Time time) {
    RenewApp();
    App::Provide<DataFolder>(std::make_shared<DataFolder>(m_Folder.Persistent()));
    App::Provide<CenterMessages>(m_Messages);
    App::Provide<ProgressAnalytics>(m_Progress);
    LoadSettings(Value::Map());
    LoadAllBundles();
    LanguageManager::Instance().Language = MultiLanguageType::English;
    MainDispatcher::Initialize();
    if (time == Time::Trusted)
        AgreeOnTime();

    GameDataSaveBufferHelper::Start();
    GameDataManager::Instance().LoadAll();
    GameLifecycle::SetGameInied(true);
    MEventCentre::Broadcast(MEventType::OnGameInited_NoArgs);
}

void SavedGameTest::Away(double seconds, Time time) {
    // The App ends before the clock moves, so the skipped time passes with no game running.
    Quit();
    Skip(seconds);
    Launch(time);
}

void SavedGameTest::AgreeOnTime() {
    GetServerTime::SetGetTime(Now());
}

} // namespace quorin
