/*
 * Forwards key-value calls to one owned database object, which exists only from Init until Clear.
 * Each getter asks HasKey first, and that covers a missing database as well as an absent key, so
 * the pointer is never followed while null.
 */
#include "save/kv/SqlMgr.h"

#include "engine/base/App.h"

namespace quorin {

SqlMgr& SqlMgr::Instance() {
    return App::Get<SqlMgr>();
}

void SqlMgr::Init() {
    // Destroys the old object before the new one is built; otherwise both would be open on the
    // database for a moment.
    Clear();
    playerData = std::make_unique<SqlData>();
}

void SqlMgr::Set(const std::string& key, SqlData::Datum value) {
    if (playerData && !key.empty())
        playerData->SetValue(key, std::move(value));
}

std::string SqlMgr::GetString(const std::string& key, const std::string& defaultValue) const {
    return HasKey(key) ? playerData->GetValue_String(key, defaultValue) : defaultValue;
}

int SqlMgr::GetInt(const std::string& key, int defaultValue) const {
    return HasKey(key) ? playerData->GetValue_Int(key, defaultValue) : defaultValue;
}

std::int64_t SqlMgr::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return HasKey(key) ? playerData->GetValue_Long(key, defaultValue) : defaultValue;
}

float SqlMgr::GetFloat(const std::string& key, float defaultValue) const {
    return HasKey(key) ? playerData->GetValue_Float(key, defaultValue) : defaultValue;
}

void SqlMgr::DeleteValue(const std::string& key) {
    if (playerData)
        playerData->DeleteValue(key);
}

} // namespace quorin
