#pragma once

#include "pack/Faults.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace quorin {

struct PackOptions {
    std::vector<std::filesystem::path> roots;
    std::filesystem::path output;
    std::filesystem::path cache;
    /// Folders other than the roots whose change makes the output stale.
    std::vector<std::filesystem::path> watched;
    /// The pack program itself, when known: a new build of it may judge the same content otherwise.
    std::filesystem::path program;
    /// Lets table rows name sprites and templates that are still to be made.
    bool allowMissingArt = false;
};

/// Brings the output up to date with the roots, and leaves it as it was when there are faults.
void PackContent(const PackOptions& options, Faults& faults);

/// Runs `packAndCheck` unless the output was packed and checked, without a fault, from the inputs as they are
/// now; only a run without faults marks it so. False when there was nothing to do.
bool RefreshContent(const PackOptions& options, Faults& faults, const std::function<void()>& packAndCheck);

/// Checks the output's share of the last root against the game's code. Needs a running App.
void CheckContent(const PackOptions& options, Faults& faults);

} // namespace quorin
