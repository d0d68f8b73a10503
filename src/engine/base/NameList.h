#pragma once

#include <string_view>
#include <vector>

namespace quorin {

/// Splits the stringified arguments of a macro at their commas, without the blanks around them.
inline std::vector<std::string_view> SplitNameList(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::string_view item = list.substr(0, list.find(','));
        list.remove_prefix(std::min(item.size() + 1, list.size()));
        if (const auto first = item.find_first_not_of(' '); first != std::string_view::npos)
            names.push_back(item.substr(first, item.find_last_not_of(' ') + 1 - first));
    }
    return names;
}

} // namespace quorin
