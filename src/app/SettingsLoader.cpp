#include "app/SettingsLoader.h"

#include "core/device/BuildSetting.h"
#include "core/device/Platform.h"
#include "core/io/FileUtil.h"
#include "core/io/JsonUtil.h"
#include "core/language/LanguageText.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"

#include <strings.h>

namespace quorin {
namespace {

constexpr std::pair<const char*, MultiLanguageType> kLanguageCodes[] = {
    {"zh", MultiLanguageType::Chinese}, {"en", MultiLanguageType::English},
    {"de", MultiLanguageType::German},  {"ru", MultiLanguageType::Russian},
    {"fr", MultiLanguageType::French},  {"ja", MultiLanguageType::Japanese},
    {"ko", MultiLanguageType::Korean},
};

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

    CheckKinds(overrides, "");
    settings.Merge(overrides);
    CheckReadable<RuntimePlatform>("platform");
    CheckReadable<BuildSetting>("build");
    CheckReadable<std::string>("channel");
    ChosenLanguage();
}

MultiLanguageType ChosenLanguage() {
    const auto name = App::Get<Settings>().Get<std::string>("language");
    for (const auto& [code, language] : kLanguageCodes)
        if (name == code || strcasecmp(name.c_str(), EnumName(language).c_str()) == 0)
            return language;
    throw std::runtime_error(Format("there is no language \"{}\"; try Chinese or English", name));
}

} // namespace quorin
