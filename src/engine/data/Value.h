#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quorin {

class Value;

/// Data that is not what its reader expects.
class DataError : public std::runtime_error {
public:
    DataError(const Value& where, const std::string& message);

    /// The origin of the offending value.
    std::uint32_t origin;
};

/// A tree of plain data with JSON's shapes: what templates, clips, settings and records are read from.
/// The As functions throw DataError when the value is of another kind.
class Value {
public:
    using List = std::vector<Value>;
    /// Keys keep their order.
    using Map = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    template <std::same_as<bool> Bool>
    Value(Bool flag) : m_Data(flag) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Value(Integer number) : m_Data(static_cast<std::int64_t>(number)) {}
    Value(double number) : m_Data(number) {}
    /// Keeps the digits that the float prints with: 0.1f becomes 0.1.
    Value(float number);
    Value(std::string text) : m_Data(std::move(text)) {}
    Value(std::string_view text) : m_Data(std::string(text)) {}
    Value(const char* text) : m_Data(std::string(text)) {}
    Value(List list);
    Value(Map map);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    /// An integer or a real number.
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsMap() const;

    bool AsBool() const;
    /// Also takes a real number without a fraction.
    std::int64_t AsInteger() const;
    double AsDouble() const;
    /// A number beyond a float's range reads as the largest float of its sign.
    float AsFloat() const;
    const std::string& AsString() const;
    const List& AsList() const;
    List& AsList();
    const Map& AsMap() const;
    Map& AsMap();

    /// A string as it is; a number or flag as it is written.
    std::string ToText() const;

    /// The value under a key; null if there is none or this is no map.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// The value under a key that must be there.
    const Value& At(std::string_view key) const;
    /// Adds or replaces a key. A null value becomes a map first.
    Value& Set(std::string_view key, Value value);

    /// Compares the data, not the origins.
    bool operator==(const Value& other) const;

    /// A tag by which the producer of this value can tell its file and line; 0 if it has none.
    std::uint32_t origin = 0;

private:
    template <class T>
    const T& Expect(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> m_Data;
};

} // namespace quorin
