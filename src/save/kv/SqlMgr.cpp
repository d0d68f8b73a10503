#include "save/kv/SqlMgr.h"

#include "core/text/Conversions.h"
#include "core/text/Strings.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"

namespace quorin {

SqlMgr& SqlMgr::Instance() {
    return App::Get<SqlMgr>();
}

void SqlMgr::Init() {
    Clear();
    playerData = std::make_unique<SqlData>();
}

void SqlMgr::Set(const std::string& key, SqlData::Datum value) {
    if (playerData && !key.empty())
        playerData->SetValue(key, std::move(value));
}

std::string SqlMgr::GetString(const std::string& key, const std::string& defaultValue) const {
    if (!HasKey(key))
        return defaultValue;
    return std::visit([](const auto& value) { return Format("{}", value); }, *playerData->Find(key));
}

int SqlMgr::GetInt(const std::string& key, int defaultValue) const {
    return ToInt(GetString(key), defaultValue);
}

std::int64_t SqlMgr::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return ToLong(SubString(GetString(key), '.'), defaultValue);
}

float SqlMgr::GetFloat(const std::string& key, float defaultValue) const {
    return ToFloat(GetString(key), defaultValue);
}

void SqlMgr::DeleteValue(const std::string& key) {
    if (playerData)
        playerData->DeleteValue(key);
}

} // namespace quorin
