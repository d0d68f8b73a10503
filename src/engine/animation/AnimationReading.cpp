/*
 * Small helpers for strict reading of animation data: they pick maps and texts apart, and the
 * checks report the Value at which the fault was found.
 */
#include "engine/animation/AnimationReading.h"

#include <charconv>
#include <ranges>

#include "engine/base/Format.h"

namespace quorin {

void RejectUnknownKeys(const Value& map, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : map.AsMap())
        if (std::ranges::find(known, key) == known.end())
            throw DataError(value, Format("unknown key \"{}\"", key));
}

std::span<const Value::Map::value_type> EntriesUnder(const Value& map, std::string_view key) {
    if (const Value* entries = map.Find(key))
        return entries->AsMap();
    return {};
}

std::vector<std::string> SplitTrimmed(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (const auto range : std::views::split(text, separator)) {
        const std::string_view piece(range.begin(), range.end());
        // " a b , ,c" split at "," gives "a b" and "c": blanks inside a piece stay, and a piece of
        // blanks alone is dropped.
        if (const size_t first = piece.find_first_not_of(' '); first != std::string_view::npos)
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(' ') + 1 - first));
    }
    return pieces;
}

float ReadNumberWord(std::string_view word, const Value& where) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "2s" fails. `from_chars` also refuses a leading blank or
    // plus sign.
    if (error != std::errc() || end != word.end())
        throw DataError(where, Format("\"{}\" is not a number", word));
    return number;
}

} // namespace quorin
