// Stored records, settings and replies from outside are all read by `JsonUtil::Parse`. Whatever the bytes,
// it gives a value or throws `DataError`; it takes what a well-known reader takes, and reads the same
// values from it; and what it gives writes back and reads again as the same, by both readers.
#include "core/io/JsonUtil.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

using quorin::Value;
using Json = nlohmann::ordered_json;

Value ValueOf(const Json& json) {
    if (json.is_object()) {
        Value::Map map;
        for (const auto& [key, item] : json.items())
            map.emplace_back(key, ValueOf(item));
        return map;
    }
    if (json.is_array()) {
        Value::List list;
        for (const Json& item : json)
            list.push_back(ValueOf(item));
        return list;
    }
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>()))
        return json.get<double>();
    if (json.is_number_float())
        return json.get<double>();
    if (json.is_number())
        return json.get<std::int64_t>();
    if (json.is_string())
        return json.get<std::string>();
    return json.is_boolean() ? Value(json.get<bool>()) : Value();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<Value> value;
    try {
        value = quorin::JsonUtil::Parse(text);
    } catch (const quorin::DataError& error) {
        if (std::string_view(error.what()) == "the JSON is nested too deeply")
            return 0; // The other reader has no such limit.
    }
    const Json other = Json::parse(text, nullptr, false);
    if (value.has_value() == other.is_discarded())
        std::abort();
    if (!value)
        return 0;
    if (!(ValueOf(other) == *value))
        std::abort();
    std::string written;
    try {
        written = quorin::JsonUtil::Write(*value);
    } catch (const quorin::DataError&) {
        return 0; // A number that JSON cannot hold.
    }
    if (!(quorin::JsonUtil::Parse(written) == *value))
        std::abort();
    // Our own writer's text is JSON to the other reader too, of the same values.
    const Json rewritten = Json::parse(written, nullptr, false);
    if (rewritten.is_discarded() || !(ValueOf(rewritten) == *value))
        std::abort();
    return 0;
}
