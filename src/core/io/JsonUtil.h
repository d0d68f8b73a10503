#pragma once

#include "engine/base/Log.h"
#include "engine/data/Codec.h"

#include <optional>

/// Between JSON text and records with a field list. Safe on any thread.
namespace quorin::JsonUtil {

/// Throws `DataError` on malformed text.
Value Parse(std::string_view json);
/// Nothing, and no log line, on malformed text: the way to read a reply from outside.
std::optional<Value> TryParse(std::string_view json);
/// Throws `DataError` on a number that JSON cannot hold.
std::string Write(const Value& value, bool indented = false);

/// How stored JSON is read: lists and maps that a record's constructor has filled are added to.
class StoredContext final : public ReadContext {
public:
    bool FillsInPlace() const override { return true; }
};

/// `fileName` only names the record in the error that a failure throws.
template <class T>
std::string ToJson(const T& obj, bool prettyPrint = false, std::string_view fileName = {},
                   bool isforceFormatNone = false) {
    try {
        const Value value = ToValue(obj);
        if (value.IsNull()) {
            LogWarning("--------JsonUtil.ToJson object is NULL--------");
            return {};
        }
        return Write(value, prettyPrint && !isforceFormatNone);
    } catch (const std::exception& error) {
        throw std::runtime_error(Format("[{0}]--对象转成json字符串 异常--{1}", fileName, error.what()));
    }
}

/// Nothing for an empty text, for "null", and for a text that is malformed or does not fit T.
/// Keys that T lacks are passed over, and members that the text lacks keep their first values.
template <class T>
std::optional<T> FromJson(std::string_view json, std::string_view fileName = {}) {
    if (json.empty()) {
        LogWarning("--------JsonUtil.FormJson json string is NULL--------");
        return std::nullopt;
    }
    try {
        const Value value = Parse(json);
        return value.IsNull() ? std::nullopt : std::optional<T>(FromValue<T>(value, StoredContext()));
    } catch (const std::exception& error) {
        LogInfo("{0}-----json字符串序列化为对象 异常-----{1}", fileName, error.what());
        return std::nullopt;
    }
}

} // namespace quorin::JsonUtil
