#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/Graph.h"

// The readers behind AnimationLibrary, and what they share. All throw DataError.

namespace quorin {

class AnimationLibrary;

Clip ReadClip(const std::string& name, const Value& data, AnimationLibrary& library);
Graph ReadGraph(const Value& data, AnimationLibrary& library);

void RejectUnknownKeys(const Value& map, std::initializer_list<std::string_view> known);
/// The entries of the map under `key`; none if the key is absent.
std::span<const Value::Map::value_type> EntriesUnder(const Value& map, std::string_view key);
/// The non-empty pieces between separators, without surrounding blanks.
std::vector<std::string> SplitTrimmed(std::string_view text, std::string_view separator);
/// A number that is part of a longer text, which stands at `where`.
float ReadNumberWord(std::string_view word, const Value& where);

} // namespace quorin
