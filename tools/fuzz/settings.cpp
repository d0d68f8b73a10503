// The settings file is the player's own, written by hand. Reading it and laying it over the shipped
// settings either works or is refused at launch with a message; it never crashes the game.
#include "engine/data/Settings.h"
#include "QuietApp.h"
#include "app/SettingsLoader.h"
#include "core/io/JsonUtil.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

using namespace quorin;
namespace fs = std::filesystem;

/// Shipped settings of every kind, for the file's values to be checked against.
constexpr std::string_view kShipped = R"({
    "language": "Chinese", "platform": "Android", "channel": "official",
    "kits": {"crashReporter": true, "umeng": false},
    "save": {"key": "QuorinNightShift"},
    "cloud": {"buckets": {"mainland": "quorin-saves-cn"}},
    "frames": {"limit": 60, "scale": 1.5},
    "hosts": ["a", "b"]
})";

std::optional<App> g_App;
std::optional<Value> g_Shipped;

const fs::path& SettingsFile() {
    static const fs::path file =
        fs::temp_directory_path() / ("quorin-fuzz-settings-" + std::to_string(getpid()));
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartQuietApp(g_App);
    g_Shipped = JsonUtil::Parse(kShipped);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(SettingsFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Settings& settings = App::Get<Settings>();
    settings = Settings();
    settings.Merge(*g_Shipped);
    try {
        LoadSettings(ReadSettingsFile(SettingsFile()));
        ChosenLanguage();
    } catch (const std::runtime_error&) {
    }
    fs::remove(SettingsFile());
    return 0;
}
