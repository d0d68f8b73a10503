#pragma once

#include "save/kv/SqlData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quorin {

/// Owns the key-value database. Until `Init`, and for an empty key, nothing is stored or found.
class SqlMgr {
public:
    static SqlMgr& Instance();

    void Init();
    void Clear() { playerData.reset(); }

    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetLong(const std::string& key, std::int64_t value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }

    // A value of another type is converted.
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;

    bool HasKey(const std::string& key) const { return playerData && playerData->ContainsKey(key); }
    void DeleteValue(const std::string& key);

private:
    void Set(const std::string& key, SqlData::Datum value);

    std::unique_ptr<SqlData> playerData;
};

} // namespace quorin
