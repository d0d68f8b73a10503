#pragma once

#include "engine/base/Format.h"

#include <string>
#include <string_view>
#include <vector>

// The functions that return a view return a part of their argument: it lives no longer than that does.

namespace quorin {

/// Without the ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// Changes the ASCII letters only.
std::string ToLower(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// Splits at every match of an ECMAScript regular expression, keeping empty pieces.
std::vector<std::string> Split_Regex(const std::string& text, const std::string& pattern);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The piece after the last `separator`; the whole text when there is none.
std::string_view SplitLast(std::string_view text, char separator);

/// The piece before the first `separator`; the whole text when there is none.
std::string_view SubString(std::string_view text, char separator);

/// What follows the first character of the last `marker`; empty when there is none.
std::string_view GetLastSuffix(std::string_view text, std::string_view marker);

/// Drops emoji, dingbats, private-use and unassigned characters, which a name must not hold.
std::string FilterEmoji(std::string_view text);

/// Joins the items, and leaves no separator at the end, even after empty items.
template <typename Range>
std::string GetString(const Range& items, char separator = ',') {
    std::string text;
    for (const auto& item : items)
        text.append(Format("{0}", item)).push_back(separator);
    text.erase(text.find_last_not_of(separator) + 1);
    return text;
}

} // namespace quorin
