#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pack/Faults.h"

namespace quorin {

/// What is left to translate: for each language beside Chinese and English, how many texts lack it, file by
/// file. For `only`, a language code, the ids themselves too, in the order of `texts.yaml`.
std::string ReportTextsLeft(const std::vector<std::filesystem::path>& roots,
                            const std::optional<std::string>& only, Faults& faults);

} // namespace quorin
