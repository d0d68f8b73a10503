#include "core/io/JsonUtil.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <unordered_map>

namespace quorin::JsonUtil {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any record, and far short of the stack.
constexpr int kMaxJsonDepth = 64;
constexpr int kIndentWidth = 2;

/// Builds the tree as the text is read, in one pass: each key goes to the end of its map, and only a map
/// that repeats a key looks for the first one (the later value wins, as in any JSON reader).
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    Value Take() { return std::move(m_Root); }

    bool null() override { return Put(Value()); }
    bool boolean(bool flag) override { return Put(Value(flag)); }
    bool number_integer(number_integer_t number) override { return Put(Value(number)); }
    bool number_unsigned(number_unsigned_t number) override {
        return Put(std::in_range<std::int64_t>(number) ? Value(number) : Value(static_cast<double>(number)));
    }
    bool number_float(number_float_t number, const string_t&) override { return Put(Value(number)); }
    bool string(string_t& text) override { return Put(Value(std::move(text))); }
    bool binary(binary_t&) override { return Put(Value()); }

    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool key(string_t& name) override {
        m_Open.back().key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // The library's own messages quote the text, which may hold a secret.
        if (dynamic_cast<const Json::out_of_range*>(&error)) {
            throw DataError(Value(), "a number is out of range");
        }
        throw DataError(Value(), Format("malformed JSON at byte {0}", position));
    }

private:
    struct Container {
        Value value;
        std::string key;
        /// Whether a key of this map has been seen twice: set up once it holds many keys.
        std::unordered_map<std::string, std::size_t> places;
    };

    bool Open(Value container) {
        if (m_Open.size() >= kMaxJsonDepth) {
            throw DataError(Value(), "the JSON is nested too deeply");
        }
        m_Open.push_back({std::move(container), {}, {}});
        return true;
    }

    bool Close() {
        Value done = std::move(m_Open.back().value);
        m_Open.pop_back();
        return Put(std::move(done));
    }

    bool Put(Value value) {
        if (m_Open.empty()) {
            m_Root = std::move(value);
            return true;
        }
        Container& open = m_Open.back();
        if (open.value.IsList()) {
            open.value.AsList().push_back(std::move(value));
            return true;
        }
        Value::Map& map = open.value.AsMap();
        if (Value* earlier = FindKey(open)) {
            *earlier = std::move(value);
            return true;
        }
        map.emplace_back(std::move(open.key), std::move(value));
        if (!open.places.empty()) {
            open.places.emplace(map.back().first, map.size() - 1);
        }
        return true;
    }

    /// Small maps are searched in place; a large one keeps an index of its keys.
    static Value* FindKey(Container& open) {
        constexpr std::size_t kSearchedInPlace = 16;
        Value::Map& map = open.value.AsMap();
        if (map.size() < kSearchedInPlace) {
            for (auto& [name, item] : map) {
                if (name == open.key) {
                    return &item;
                }
            }
            return nullptr;
        }
        if (open.places.empty()) {
            for (std::size_t i = 0; i < map.size(); ++i) {
                open.places.emplace(map[i].first, i);
            }
        }
        const auto place = open.places.find(open.key);
        return place == open.places.end() ? nullptr : &map[place->second].second;
    }

    Value m_Root;
    std::vector<Container> m_Open;
};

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

} // namespace

Value Parse(std::string_view json) {
    ValueBuilder builder;
    if (!Json::sax_parse(json, &builder)) {
        throw DataError(Value(), "malformed JSON");
    }
    return builder.Take();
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
