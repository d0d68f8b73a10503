/*
 * Reads a settings file, lays its values over the shipped settings and answers which language the
 * game speaks. LoadSettings merges the shipped resources first, checks the overrides against them,
 * and only then merges the overrides. It ends by reading the settings that must name a known
 * choice, so a bad value stops the launch. The App must already hold its Settings and an opened
 * Assets.
 */
#include "app/SettingsLoader.h"

#include "core/device/BuildSetting.h"
#include "core/device/Platform.h"
#include "core/io/FileUtil.h"
#include "core/io/JsonUtil.h"
#include "core/language/LanguageCodes.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"

#include <sstream>

namespace quorin {
namespace {

// The words serve both as the key that CheckKinds compares and as the end of its message. Whole
// and fractional numbers count as one kind.
std::string_view KindOf(const Value& value) {
    if (value.IsMap())
        return "an object";
    if (value.IsList())
        return "a list";
    if (value.IsBool())
        return "true or false";
    if (value.IsNumber())
        return "a number";
    return value.IsString() ? "a text" : "null";
}

/// Finds at launch what would otherwise throw in the middle of a game.
void CheckKinds(const Value& overrides, const std::string& prefix) {
    // Paths grow with the nesting: a number at "taptapClientID" inside "compliance" is looked up
    // as "compliance.taptapClientID" and refused if a text is shipped there. A key that is not
    // shipped passes.
    for (const auto& [key, value] : overrides.AsMap()) {
        const std::string path = prefix + key;
        const Value* shipped = App::Get<Settings>().Find(path);
        if (shipped && KindOf(*shipped) != KindOf(value))
            throw std::runtime_error(Format("the setting \"{}\" must be {}", path, KindOf(*shipped)));
        if (value.IsMap())
            CheckKinds(value, path + ".");
    }
}

template <class T>
void CheckReadable(std::string_view path) {
    // The value is read only to see whether it converts; the error is thrown anew with the
    // setting's name in it.
    try {
        App::Get<Settings>().Get<T>(path);
    } catch (const DataError& error) {
        throw std::runtime_error(Format("the setting \"{}\": {}", path, error.what()));
    }
}

} // namespace

Value ReadSettingsFile(const std::filesystem::path& file) {
    const auto text = FileUtil::ReadFileByPathToByte(file);
    if (!text)
        throw std::runtime_error(Format("cannot read the settings file {}", file.string()));
    // The parser's own message quotes the text, which may hold a key.
    const auto settings = JsonUtil::TryParse(*text);
    if (!settings || !settings->IsMap())
        throw std::runtime_error(Format("the settings file {} is not a JSON object", file.string()));
    return *settings;
}

void LoadSettings(const Value& overrides) {
    Settings& settings = App::Get<Settings>();
    const Assets& assets = App::Get<Assets>();
    for (const std::string& name : assets.GetNames(AssetKind::Resource))
        if (name.starts_with("Settings/"))
            settings.Merge(JsonUtil::Parse(assets.ReadResource(name).value()));

    // Must come before the merge, after which the overrides would be compared with themselves.
    CheckKinds(overrides, "");
    settings.Merge(overrides);
    CheckReadable<RuntimePlatform>("platform");
    CheckReadable<BuildSetting>("build");
    CheckReadable<std::string>("channel");
    // Called for its throw alone; the language is looked up again when needed.
    ChosenLanguage();
}

MultiLanguageType ChosenLanguage() {
    const auto name = App::Get<Settings>().Get<std::string>("language");
    if (const auto language = FindLanguage(name))
        return *language;
    throw std::runtime_error(
        Format("there is no language \"{}\"; the game speaks {}", name, ListLanguages()));
}

bool IsSpokenInFull(MultiLanguageType language) {
    const std::string list = App::Get<Assets>().ReadResource(kCompleteLanguagesResource).value_or("");
    std::istringstream lines(list);
    // A line must equal the code exactly, so a trailing space would hide a language.
    for (std::string line; std::getline(lines, line);)
        if (line == CodeOf(language))
            return true;
    return false;
}

} // namespace quorin
