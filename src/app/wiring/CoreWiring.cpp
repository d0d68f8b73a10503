#include "app/SettingsLoader.h"
#include "app/wiring/Wiring.h"
#include "core/language/LanguageManager.h"
#include "core/log/Log.h"
#include "core/time/GetServerTime.h"
#include "engine/host/Device.h"
#include "engine/storage/Preferences.h"
#include "standins/StandIns.h"

namespace quorin {
namespace {

void WireCore() {
    Log::ForceOpenLog();
    LanguageManager::Instance().Language = ChosenLanguage();
    InstallStandIns();
    // A game in the background may be ended without another word.
    App::Get<Device>().PauseChanged.Add([](bool) { App::Get<Preferences>().Flush(); });
}

void StartTrustedTime() {
    GetServerTime::OnBeforeFirstScene();
}

} // namespace

REGISTER_WIRING(Ports, WireCore)
REGISTER_WIRING(BeforeScene, StartTrustedTime)

} // namespace quorin
