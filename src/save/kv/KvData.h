#pragma once

#include "core/io/JsonUtil.h"
#include "engine/base/TypeName.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorin {

/// The stores of `KvData`. They combine with `|`.
enum class KvDataSaveType { Default = 1, Preferences = 2, Sql = 4, File = 8 };

constexpr KvDataSaveType operator|(KvDataSaveType left, KvDataSaveType right) {
    return static_cast<KvDataSaveType>(static_cast<int>(left) | static_cast<int>(right));
}

/// Reach it with `App::Get<KvDataConfig>()`.
struct KvDataConfig {
    /// `Default` is the file store.
    KvDataSaveType saveType = KvDataSaveType::Default;
    /// The folder of the file store, which has one file per key.
    std::string fileSavePath;
};

/// Loose values, written to every store that `KvDataConfig` selects. The player's state is not kept here
/// but in the saved records. Main thread only.
namespace KvData {

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetLong(const std::string& key, std::int64_t value);
void SetFloat(const std::string& key, float value);

/// Asks the files, the database and the preferences in turn, until one gives other than the default.
std::string GetString(const std::string& key, const std::string& defaultValue = {});
// A stored text that is no number reads as 0, not as the default.
int GetInt(const std::string& key, int defaultValue = 0);
std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);

template <class T>
std::optional<T> GetObject(const std::string& key) {
    const std::string json = GetString(key);
    return json.empty() ? std::nullopt : JsonUtil::FromJson<T>(json, TypeName<T>());
}

/// In the database or the preferences. The files are not asked.
bool HasKey(const std::string& key);

} // namespace KvData

} // namespace quorin
