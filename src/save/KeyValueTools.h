#pragma once

#include "core/io/JsonUtil.h"
#include "engine/base/TypeName.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin {

/// The stored preferences as texts. Unlike the saved records, they stay with the device.
namespace KeyValueTools {

std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetString(std::string_view key, std::string value);
/// A stored text that is no number reads as 0, not as the default.
int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
void SetLong(std::string_view key, std::int64_t value);
void Delete(std::string_view key);

/// Nothing when the key is absent or holds something other than a T.
template <class T>
std::optional<T> GetObject(std::string_view key) {
    const std::string json = GetString(key);
    return json.empty() ? std::nullopt : JsonUtil::FromJson<T>(json, TypeName<T>());
}

template <class T>
void SetObject(std::string_view key, const T& object) {
    SetString(key, JsonUtil::ToJson(object));
}

} // namespace KeyValueTools

} // namespace quorin
