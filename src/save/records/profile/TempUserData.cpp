/*
 * Keeps values as text by key and saves at each Set; the typed getters parse that text and fall
 * back on the caller's default.
 */
#include "save/records/profile/TempUserData.h"

#include "core/text/Conversions.h"
#include "core/text/Strings.h"

#include <utility>

namespace quorin {

void TempUserData::Set(const std::string& key, std::string value) {
    datas[key] = std::move(value);
    SaveData();
}

std::string TempUserData::Get(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = datas.Find(key);
    return value ? *value : std::string(defaultValue);
}

int TempUserData::GetInt(std::string_view key, int defaultValue) const {
    const auto value = TryToLong(Get(key));
    // 3000000000 parses but does not fit a 32-bit int, so it gives the default instead of a
    // wrapped number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : defaultValue;
}

float TempUserData::GetFloat(std::string_view key, float defaultValue) const {
    return ToFloat(Get(key), defaultValue);
}

bool TempUserData::GetBool(std::string_view key, bool defaultValue) const {
    const std::string word = ToLower(Trim(Get(key)));
    // Case does not matter: TRUE counts as true. Other text, such as 1, gives the default.
    return word == "true" || (word != "false" && defaultValue);
}

} // namespace quorin
