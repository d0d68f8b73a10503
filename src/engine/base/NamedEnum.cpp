/*
 * Reads an enum's names and numbers from the text of its declaration and searches them in that
 * order.
 */
#include "engine/base/NamedEnum.h"

#include "engine/base/NameList.h"

#include <algorithm>

namespace quorin {

EnumTable::EnumTable(std::string_view declaration) {
    constexpr int kAnyBase = 0;
    // One below the first implicit value: "Calm, Angry = 10, Asleep" gives 0, 10 and 11.
    int value = -1;
    for (const std::string_view item : SplitNameList(declaration)) {
        const auto equals = item.find('=');
        value = equals == std::string_view::npos
                    ? value + 1
                    : std::stoi(std::string(item.substr(equals + 1)), nullptr, kAnyBase);
        // The name is a view into the declaration, which must outlive the table; the literal from
        // NAMED_ENUM does.
        m_Entries.push_back({item.substr(0, item.find_first_of(" =")), value});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto entry = std::ranges::find(m_Entries, value, &Entry::value);
    return entry == m_Entries.end() ? std::to_string(value) : std::string(entry->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(m_Entries, name, &Entry::name);
    return entry == m_Entries.end() ? std::nullopt : std::optional(entry->value);
}

} // namespace quorin
