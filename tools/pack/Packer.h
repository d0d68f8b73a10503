#pragma once

#include "pack/Faults.h"

#include <filesystem>
#include <vector>

namespace quorin {

struct PackOptions {
    std::vector<std::filesystem::path> roots;
    std::filesystem::path output;
    std::filesystem::path cache;
    /// Folders other than the roots whose change makes the output stale.
    std::vector<std::filesystem::path> watched;
    /// Lets table rows name sprites and templates that are still to be made.
    bool allowMissingArt = false;
};

/// Brings the output up to date with the roots, and leaves it as it was when there are faults.
void PackContent(const PackOptions& options, Faults& faults);

/// Checks the output's share of the last root against the game's code. Needs a running App.
void CheckContent(const PackOptions& options, Faults& faults);

} // namespace quorin
