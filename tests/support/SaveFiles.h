#pragma once

#include "engine/data/Value.h"

#include <filesystem>
#include <optional>

namespace quorin {

/// The record in a file that the game has saved with its default key, or nothing if the file is none.
std::optional<Value> ReadSavedRecord(const std::filesystem::path& file);

} // namespace quorin
