/*
 * Chooses between the developer menu's switches and constant defaults.
 */
#include "core/device/DevelopeGameSettings.h"

#include "core/device/Platform.h"
#include "engine/base/App.h"

namespace quorin {

DevelopeGameSettings& DevelopeGameSettings::Instance() {
    return App::Get<DevelopeGameSettings>();
}

const DevelopeGameSettings& DevelopeGameSettings::InEffect() {
    static constexpr DevelopeGameSettings kDefaults;
    // Outside a debug platform, switches flipped through `Instance` have no effect on code that
    // reads them here.
    return Platform::IsDebug() ? Instance() : kDefaults;
}

} // namespace quorin
