// The preferences file lies in the player's folder, where a crash may tear it or an editor change it.
// A damaged file counts as empty; whatever was read is written back so that it reads the same again.
#include "engine/storage/Preferences.h"
#include "QuietApp.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

using namespace quorin;
namespace fs = std::filesystem;

std::optional<App> g_App;

const fs::path& PreferencesFile() {
    static const fs::path file =
        fs::temp_directory_path() / ("quorin-fuzz-prefs-" + std::to_string(getpid()));
    return file;
}

std::string ReadBack() {
    std::ifstream stream(PreferencesFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartQuietApp(g_App);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(PreferencesFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        Preferences preferences(PreferencesFile());
        // An integer is read as it stands or not at all, never as another number.
        const auto stored = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
        if (stored.is_object())
            for (const auto& [key, value] : stored.items())
                if (value.is_number_integer() && preferences.HasKey(key) &&
                    value != nlohmann::json(preferences.GetInt(key, 0)))
                    std::abort();
        preferences.GetString("Language");
        preferences.SetInt("FuzzMark", 1);
        preferences.Save();
        preferences.Flush();
    }
    const std::string written = ReadBack();
    {
        // A second round changes nothing more.
        Preferences preferences(PreferencesFile());
        if (preferences.GetInt("FuzzMark") != 1)
            std::abort();
        preferences.SetInt("FuzzMark", 1);
        preferences.Save();
        preferences.Flush();
    }
    if (ReadBack() != written)
        std::abort();
    fs::remove(PreferencesFile());
    return 0;
}
