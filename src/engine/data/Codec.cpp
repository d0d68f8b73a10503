/*
 * Converts scalars, vectors, rectangles and colours between Value and their C++ types. The
 * composite readers go through the fixed-size array codec, which rejects a list of any other
 * length, and fill the target only once everything has been read. Failures surface as DataError,
 * mostly thrown by the accessors of Value.
 */
#include "engine/data/Codec.h"

#include <charconv>

namespace quorin {

Node& ReadContext::ResolveNode(const Value& reference) {
    throw DataError(reference, "only a template can refer to a node");
}

// The whole key must be digits, with an optional minus: "12" becomes the number 12, while "12a",
// "+5", an empty key or a number too large for 64 bits stays a text. The origin is handed on so
// that an error about the key can still be traced to its place in the data.
Value ParseMapKey(const std::string& key, std::uint32_t origin) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    Value result = error == std::errc() && end == key.data() + key.size() ? Value(number) : Value(key);
    result.origin = origin;
    return result;
}

void Codec<bool>::Read(const Value& value, bool& target, ReadContext&) {
    target = value.AsBool();
}

Value Codec<bool>::Write(const bool& source) {
    return source;
}

void Codec<float>::Read(const Value& value, float& target, ReadContext&) {
    target = value.AsFloat();
}

Value Codec<float>::Write(const float& source) {
    return source;
}

void Codec<double>::Read(const Value& value, double& target, ReadContext&) {
    target = value.AsDouble();
}

Value Codec<double>::Write(const double& source) {
    return source;
}

void Codec<std::string>::Read(const Value& value, std::string& target, ReadContext&) {
    // Numbers and booleans are accepted as well, so 12 is read as "12". A list or map throws.
    target = value.IsNull() ? std::string() : value.ToText();
}

Value Codec<std::string>::Write(const std::string& source) {
    return source;
}

void Codec<Value>::Read(const Value& value, Value& target, ReadContext&) {
    target = value;
}

Value Codec<Value>::Write(const Value& source) {
    return source;
}

void Codec<Vec2>::Read(const Value& value, Vec2& target, ReadContext&) {
    if (value.IsNumber()) {
        target = Vec2(value.AsFloat());
        return;
    }
    const auto [x, y] = FromValue<std::array<float, 2>>(value);
    target = {x, y};
}

Value Codec<Vec2>::Write(const Vec2& source) {
    return Value::List{source.x, source.y};
}

void Codec<Vec3>::Read(const Value& value, Vec3& target, ReadContext&) {
    // [3, 4] becomes (3, 4, 0). Any length other than two falls through to the array read, which
    // insists on three. Unlike Vec2, a single number is refused, since AsList throws.
    if (value.AsList().size() == 2) {
        target = Vec3(FromValue<Vec2>(value), 0);
        return;
    }
    const auto [x, y, z] = FromValue<std::array<float, 3>>(value);
    target = {x, y, z};
}

Value Codec<Vec3>::Write(const Vec3& source) {
    return Value::List{source.x, source.y, source.z};
}

void Codec<Rect>::Read(const Value& value, Rect& target, ReadContext&) {
    // The last two numbers are a size and not the far corner, so Write has to give Size() rather
    // than the maximum for a rectangle to survive the round trip.
    const auto [left, bottom, width, height] = FromValue<std::array<float, 4>>(value);
    target = Rect::FromCorner({left, bottom}, {width, height});
}

Value Codec<Rect>::Write(const Rect& source) {
    return Value::List{source.min.x, source.min.y, source.Size().x, source.Size().y};
}

void Codec<Color>::Read(const Value& value, Color& target, ReadContext&) {
    // A list needs all four channels, alpha included. Anything else must be a text, or AsString
    // throws before parsing starts.
    if (value.IsList()) {
        const auto [r, g, b, a] = FromValue<std::array<float, 4>>(value);
        target = {r, g, b, a};
    } else if (const auto color = Color::Parse(value.AsString())) {
        target = *color;
    } else {
        throw DataError(value, Format("\"{}\" is no colour", value.AsString()));
    }
}

Value Codec<Color>::Write(const Color& source) {
    return source.ToHex();
}

} // namespace quorin
