#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares, at namespace scope, an enum class that knows its names. Values are integer literals.
///
///     NAMED_ENUM(Mood, Calm, Angry = 10, Asleep)
#define NAMED_ENUM(Name, ...)                                                                                \
    enum class Name { __VA_ARGS__ };                                                                         \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) {                                      \
        return #__VA_ARGS__;                                                                                 \
    }

namespace quorin {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

/// The names and numbers of one enum, in the order of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E()));
        return table;
    }

    const std::vector<Entry>& Entries() const { return m_Entries; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> m_Entries;
};

/// The first name declared for the value, or its number if it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

/// Letter case matters.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace quorin

template <quorin::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(quorin::EnumName(value), context);
    }
};
