/*
 * Implements a dynamic value: null, boolean, integer, real, text, list or map, held in one
 * variant. The Is methods test the kind, and the As methods go through Expect, which throws a
 * DataError carrying the origin of the value. Conversions are few: whole reals serve as integers,
 * integers as reals, and ToText spells out any scalar but null.
 */
#include "engine/data/Value.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quorin {

DataError::DataError(const Value& where, const std::string& message)
    : std::runtime_error(message), origin(where.origin) {}

// Goes through the shortest decimal text that identifies the float, so 0.1f is kept as 0.1 and not
// as 0.10000000149011612, which a plain widening would give and which would show up when written.
Value::Value(float number) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    double widened = number;
    std::from_chars(digits.data(), end, widened);
    m_Data = widened;
}

Value::Value(List list) : m_Data(std::move(list)) {}
Value::Value(Map map) : m_Data(std::move(map)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::IsNull() const {
    return std::holds_alternative<std::monostate>(m_Data);
}

bool Value::IsBool() const {
    return std::holds_alternative<bool>(m_Data);
}

bool Value::IsInteger() const {
    return std::holds_alternative<std::int64_t>(m_Data);
}

bool Value::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(m_Data);
}

bool Value::IsString() const {
    return std::holds_alternative<std::string>(m_Data);
}

bool Value::IsList() const {
    return std::holds_alternative<List>(m_Data);
}

bool Value::IsMap() const {
    return std::holds_alternative<Map>(m_Data);
}

template <class T>
const T& Value::Expect(std::string_view kind) const {
    if (const T* data = std::get_if<T>(&m_Data))
        return *data;
    // The value may come from a file or a reply of any size, and the message goes to the log.
    const std::string found = IsNull()   ? "nothing"
                              : IsList() ? "a list"
                              : IsMap()  ? "a map"
                                         : CutForLog(ToText());
    throw DataError(*this, Format("expected {}, found {}", kind, found));
}

bool Value::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t Value::AsInteger() const {
    const double* real = std::get_if<double>(&m_Data);
    // 3.0 passes as 3, while 3.5 is refused. The bound keeps the cast defined, since 2^63 does not
    // fit; infinity fails it, and NaN already fails the comparison with its truncation.
    if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63)
        return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>("a whole number");
}

double Value::AsDouble() const {
    // Integers beyond 2^53 may be rounded here.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}

float Value::AsFloat() const {
    // Narrowing a double that a float cannot hold is undefined, and the infinity it tends to give would
    // make the record that holds it unwritable.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsDouble(), -kLargest, kLargest));
}

const std::string& Value::AsString() const {
    return Expect<std::string>("a text");
}

const Value::List& Value::AsList() const {
    return Expect<List>("a list");
}

Value::List& Value::AsList() {
    // The cast is sound because this overload runs only on a value that is not const.
    return const_cast<List&>(std::as_const(*this).AsList());
}

const Value::Map& Value::AsMap() const {
    return Expect<Map>("a map");
}

Value::Map& Value::AsMap() {
    return const_cast<Map&>(std::as_const(*this).AsMap());
}

std::string Value::ToText() const {
    if (IsBool())
        return AsBool() ? "true" : "false";
    if (IsNumber())
        return IsInteger() ? Format("{}", AsInteger()) : Format("{}", AsDouble());
    return AsString();
}

// A linear search that returns the first match. A value that is no map has no keys, so the result
// is null rather than an error; At is the variant that throws.
const Value* Value::Find(std::string_view key) const {
    if (const Map* map = std::get_if<Map>(&m_Data))
        for (const auto& [name, value] : *map)
            if (name == key)
                return &value;
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
    if (const Value* value = Find(key))
        return *value;
    throw DataError(*this, Format("\"{}\" is missing", key));
}

// A null turns into a map on its first key, which lets a default Value be filled directly. Any
// other kind that is not a map throws in AsMap. An existing key keeps its position and gets the
// new value.
Value& Value::Set(std::string_view key, Value value) {
    if (IsNull())
        m_Data = Map();
    if (Value* existing = Find(key))
        return *existing = std::move(value);
    return AsMap().emplace_back(key, std::move(value)).second;
}

bool Value::operator==(const Value& other) const {
    // The kind counts, so integer 1 and real 1.0 differ. The origin does not: equal data from two
    // places is equal.
    return m_Data == other.m_Data;
}

} // namespace quorin
