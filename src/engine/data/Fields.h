#pragma once

#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

/// Lists, once, the members that data may set. It may stand in any section of a class.
///
/// In stored JSON a key is the member's name, with a trailing underscore moved to the front.
/// In hand-written content it may also leave out "m_" and underscores at either end, and start in
/// lower case: `m_FontSize` is `fontSize`. A component lists only its own members, not its base's.
#define FIELDS(...) QUORIN_FIELD_LIST(void, #__VA_ARGS__, __VA_ARGS__)

/// The same for a record whose base class has fields too. The base's come first.
#define FIELDS_AFTER(Base, ...) QUORIN_FIELD_LIST(Base, #__VA_ARGS__, __VA_ARGS__)

/// The same for members whose keys are not their names: `FIELDS_AS("end, length", m_End, m_Cycle)`.
#define FIELDS_AS(keys, ...) QUORIN_FIELD_LIST(void, keys, __VA_ARGS__)

#define QUORIN_FIELD_LIST(Base, names, ...)                                                                  \
    friend struct ::quorin::FieldAccess;                                                                     \
    using FieldBase [[maybe_unused]] = Base;                                                                 \
    [[maybe_unused]] static constexpr std::string_view FieldNames() {                                        \
        return names;                                                                                        \
    }                                                                                                        \
    [[maybe_unused]] auto TieFields() {                                                                      \
        return std::tie(__VA_ARGS__);                                                                        \
    }

namespace quorin {

/// The spellings of one listed member.
struct FieldName {
    explicit FieldName(std::string_view member);

    static std::vector<FieldName> FromList(std::string_view members);

    /// Whether hand-written content means this member by the key.
    bool Matches(std::string_view key) const;

    std::string_view member;
    std::string storedKey;
};

/// The way in to a field list, which is usually private.
struct FieldAccess {
    template <class T>
    static constexpr bool kHasFields = requires(T& object) { object.TieFields(); };

    /// True if T has a list of its own, rather than only an inherited one.
    template <class T>
    static constexpr bool kHasOwnFields = requires {
        { &T::TieFields } -> std::same_as<decltype(std::declval<T&>().TieFields()) (T::*)()>;
    };

    template <class T>
    static std::span<const FieldName> NamesOf() {
        static const std::vector<FieldName> names = FieldName::FromList(T::FieldNames());
        return names;
    }

    template <class T>
    static auto Tie(T& object) {
        return object.TieFields();
    }

    /// Calls visit(name, member) for each listed member.
    template <class T, class Visit>
    static void ForEach(T& object, Visit&& visit) {
        if constexpr (!std::is_void_v<typename T::FieldBase>)
            ForEach<typename T::FieldBase>(object, visit);
        const FieldName* name = NamesOf<T>().data();
        std::apply([&](auto&... members) { (visit(*name++, members), ...); }, object.TieFields());
    }
};

template <class T>
concept HasFields = FieldAccess::kHasFields<T>;

} // namespace quorin
