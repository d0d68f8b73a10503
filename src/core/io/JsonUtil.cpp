#include "core/io/JsonUtil.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace quorin::JsonUtil {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any record, and far short of the stack.
constexpr int kMaxJsonDepth = 64;
constexpr int kIndentWidth = 2;

Value ValueOf(const Json& json) {
    if (json.is_object()) {
        Value::Map map;
        for (const auto& [key, item] : json.items()) {
            map.emplace_back(key, ValueOf(item));
        }
        return map;
    }
    if (json.is_array()) {
        Value::List list;
        for (const Json& item : json) {
            list.push_back(ValueOf(item));
        }
        return list;
    }
    if (json.is_number()) {
        const bool isTooLarge =
            json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
        return json.is_number_float() || isTooLarge ? Value(json.get<double>())
                                                    : Value(json.get<std::int64_t>());
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    return json.is_boolean() ? Value(json.get<bool>()) : Value();
}

Json JsonOf(const Value& value) {
    if (value.IsMap()) {
        Json object = Json::object();
        for (const auto& [key, item] : value.AsMap()) {
            object[key] = JsonOf(item);
        }
        return object;
    }
    if (value.IsList()) {
        Json array = Json::array();
        for (const Value& item : value.AsList()) {
            array.push_back(JsonOf(item));
        }
        return array;
    }
    if (value.IsInteger()) {
        return value.AsInteger();
    }
    if (value.IsNumber()) {
        // It would be written as null, and the whole record would then fail to load.
        if (!std::isfinite(value.AsDouble())) {
            throw DataError(value, "a number is not finite");
        }
        return value.AsDouble();
    }
    if (value.IsString()) {
        return value.AsString();
    }
    return value.IsBool() ? Json(value.AsBool()) : Json();
}

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxJsonDepth) {
        throw DataError(Value(), "the JSON is nested too deeply");
    }
    return true;
}

} // namespace

Value Parse(std::string_view json) {
    // The library's own messages quote the text, which may hold a secret.
    try {
        return ValueOf(Json::parse(json, &RefuseDeepNesting));
    } catch (const Json::parse_error& error) {
        throw DataError(Value(), Format("malformed JSON at byte {0}", error.byte));
    } catch (const Json::out_of_range&) {
        throw DataError(Value(), "a number is out of range");
    }
}

std::optional<Value> TryParse(std::string_view json) {
    try {
        return Parse(json);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string Write(const Value& value, bool indented) {
    return JsonOf(value).dump(indented ? kIndentWidth : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace quorin::JsonUtil
