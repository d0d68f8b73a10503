/*
 * Keeps numbers as decimal text in the string preferences: the typed reads and writes go through
 * GetString and SetString, which pass them to the Preferences service.
 */
#include "save/KeyValueTools.h"

#include "core/text/Conversions.h"
#include "engine/base/App.h"
#include "engine/storage/Preferences.h"

namespace quorin {

std::string KeyValueTools::GetString(std::string_view key, std::string_view defaultValue) {
    return App::Get<Preferences>().GetString(key, defaultValue);
}

void KeyValueTools::SetString(std::string_view key, std::string value) {
    App::Get<Preferences>().SetString(key, std::move(value));
}

int KeyValueTools::GetInt(std::string_view key, int defaultValue) {
    // The default takes the same way as a stored text: with 7 as the default, a missing key yields
    // "7", which is parsed back to 7.
    return ToInt(GetString(key, std::to_string(defaultValue)));
}

void KeyValueTools::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

std::int64_t KeyValueTools::GetLong(std::string_view key, std::int64_t defaultValue) {
    return ToLong(GetString(key, std::to_string(defaultValue)));
}

void KeyValueTools::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

void KeyValueTools::Delete(std::string_view key) {
    App::Get<Preferences>().DeleteKey(key);
}

} // namespace quorin
