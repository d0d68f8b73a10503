#pragma once

#include "engine/base/AssetName.h"
#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/base/Geometry.h"
#include "engine/data/Fields.h"
#include "engine/data/Value.h"

#include <array>
#include <memory>
#include <optional>

namespace quorin {

class Node;

/// The circumstances of a read. As it stands it suits stored data: keys are exact, unknown ones are
/// passed over, and missing ones leave their member as it was.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Hand-written content has the relaxed key spelling of FIELDS, and an unknown key is an error.
    virtual bool IsHandWritten() const { return false; }
    /// Whether a list or map keeps what it holds, and is added to.
    virtual bool FillsInPlace() const { return false; }
    /// Hears of every asset that the data names.
    virtual void NoteAsset(AssetKind, const Value& /*name*/) {}
    /// The node that a reference names. Only templates have any.
    virtual Node& ResolveNode(const Value& reference);
};

/// For reading hand-written content that is no template.
class ContentContext : public ReadContext {
public:
    bool IsHandWritten() const override { return true; }
};

/// How a type is read from and written to a Value. Specialise it to teach field lists another type.
template <class T>
struct Codec;

/// Throws DataError if the value does not fit.
template <class T>
void ReadValue(const Value& value, T& target, ReadContext& context) {
    Codec<T>::Read(value, target, context);
}

template <class T>
T FromValue(const Value& value, ReadContext&& context = ReadContext()) {
    T result{};
    ReadValue(value, result, context);
    return result;
}

template <class T>
Value ToValue(const T& source) {
    return Codec<T>::Write(source);
}

#define QUORIN_DECLARE_CODEC(Type)                                                                           \
    template <>                                                                                              \
    struct Codec<Type> {                                                                                     \
        static void Read(const Value& value, Type& target, ReadContext& context);                            \
        static Value Write(const Type& source);                                                              \
    }

QUORIN_DECLARE_CODEC(bool);
QUORIN_DECLARE_CODEC(float);
QUORIN_DECLARE_CODEC(double);
QUORIN_DECLARE_CODEC(std::string);
QUORIN_DECLARE_CODEC(Value);
/// [x, y], or one number for both.
QUORIN_DECLARE_CODEC(Vec2);
/// [x, y, z] or [x, y].
QUORIN_DECLARE_CODEC(Vec3);
/// [left, bottom, width, height].
QUORIN_DECLARE_CODEC(Rect);
/// "#rrggbb" and its kin, or [r, g, b, a].
QUORIN_DECLARE_CODEC(Color);

template <std::integral T>
struct Codec<T> {
    static void Read(const Value& value, T& target, ReadContext&) {
        if (!std::in_range<T>(value.AsInteger()))
            throw DataError(value, Format("{} is out of range", value.AsInteger()));
        target = static_cast<T>(value.AsInteger());
    }
    static Value Write(T source) { return source; }
};

/// Written as its number; a named enum is also read by name.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Value& value, T& target, ReadContext&) {
        if constexpr (NamedEnum<T>) {
            if (value.IsString()) {
                const auto parsed = ParseEnum<T>(value.AsString());
                if (!parsed)
                    throw DataError(value, Format("unknown choice \"{}\"", value.AsString()));
                target = *parsed;
                return;
            }
        }
        target = static_cast<T>(FromValue<std::underlying_type_t<T>>(value));
    }
    static Value Write(T source) { return static_cast<std::underlying_type_t<T>>(source); }
};

template <AssetKind Kind>
struct Codec<AssetName<Kind>> {
    static void Read(const Value& value, AssetName<Kind>& target, ReadContext& context) {
        ReadValue(value, target.name, context);
        if (!target.IsEmpty())
            context.NoteAsset(Kind, value);
    }
    static Value Write(const AssetName<Kind>& source) { return source.name; }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& target, ReadContext& context) {
        target.reset();
        if (!value.IsNull())
            ReadValue(value, target.emplace(), context);
    }
    static Value Write(const std::optional<T>& source) { return source ? ToValue(*source) : Value(); }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Value& value, std::shared_ptr<T>& target, ReadContext& context) {
        target = value.IsNull() ? nullptr : std::make_shared<T>();
        if (target)
            ReadValue(value, *target, context);
    }
    static Value Write(const std::shared_ptr<T>& source) { return source ? ToValue(*source) : Value(); }
};

/// A vector, deque or list.
template <class T>
concept SequenceContainer = requires(T& items) { items.emplace_back(); };

template <class T>
concept MapContainer = requires { typename T::mapped_type; };

template <class Range>
Value WriteList(const Range& items) {
    Value::List list;
    for (const auto& item : items)
        list.push_back(ToValue<typename Range::value_type>(item));
    return list;
}

template <SequenceContainer T>
struct Codec<T> {
    static void Read(const Value& value, T& target, ReadContext& context) {
        if (value.IsNull() || !context.FillsInPlace())
            target.clear();
        if (value.IsNull())
            return;
        for (const Value& element : value.AsList()) {
            typename T::value_type item{};
            ReadValue(element, item, context);
            target.push_back(std::move(item));
        }
    }
    static Value Write(const T& source) { return WriteList(source); }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(const Value& value, std::array<T, Size>& target, ReadContext& context) {
        if (value.AsList().size() != Size)
            throw DataError(value, Format("expected a list of {}", Size));
        for (std::size_t i = 0; i < Size; ++i)
            ReadValue(value.AsList()[i], target[i], context);
    }
    static Value Write(const std::array<T, Size>& source) { return WriteList(source); }
};

/// A map's key as a value: a whole number if it spells one, else a text.
Value ParseMapKey(const std::string& key, std::uint32_t origin);

/// Keys are texts, whole numbers or enums; a named enum is written by name.
template <MapContainer T>
struct Codec<T> {
    using Key = T::key_type;

    static void Read(const Value& value, T& target, ReadContext& context) {
        if (value.IsNull() || !context.FillsInPlace())
            target.clear();
        if (value.IsNull())
            return;
        for (const auto& [key, item] : value.AsMap()) {
            if constexpr (std::same_as<Key, std::string>)
                ReadValue(item, target[key], context);
            else
                ReadValue(item, target[FromValue<Key>(ParseMapKey(key, item.origin))], context);
        }
    }
    static Value Write(const T& source) {
        Value::Map map;
        for (const auto& [key, item] : source) {
            if constexpr (NamedEnum<Key>)
                map.emplace_back(EnumName(key), ToValue(item));
            else
                map.emplace_back(ToValue(key).ToText(), ToValue(item));
        }
        return map;
    }
};

template <HasFields T>
struct Codec<T> {
    static void Read(const Value& value, T& target, ReadContext& context) {
        if (value.IsNull())
            return;
        const bool handWritten = context.IsHandWritten();
        for (const auto& [key, item] : value.AsMap()) {
            bool known = false;
            FieldAccess::ForEach(target, [&](const FieldName& name, auto& member) {
                if (known || !(handWritten ? name.Matches(key) : name.storedKey == key))
                    return;
                known = true;
                ReadValue(item, member, context);
            });
            if (!known && handWritten)
                throw DataError(item, Format("unknown field \"{}\"", key));
        }
    }
    static Value Write(const T& source) {
        Value::Map map;
        // A field list hands out writable references; nothing is written through them here.
        FieldAccess::ForEach(const_cast<T&>(source), [&](const FieldName& name, const auto& member) {
            map.emplace_back(name.storedKey, ToValue(member));
        });
        return map;
    }
};

} // namespace quorin
