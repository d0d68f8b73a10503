#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace quorin {

class DataFolder;

/// Puts a whole set of record files in the place of the saves, so that a kill at any moment leaves
/// either the old saves or the new ones. The new files are laid out in the device's own folder and
/// synced, then a journal written in one rename commits them, and only then do the old entries move
/// aside and the new ones into place. `Recover` completes a committed swap and throws away one that was
/// not; the saves' reader runs it at every start before it reads a record.
namespace SaveSwap {

/// Replaces what the data folder's top level holds, but for the folders named in `kept` and the
/// device's own, with the files in `incoming` and an empty `Backup`. A failure before the commit throws
/// and leaves the saves as they were; one after it throws too, and the next `Recover` completes the swap.
void Replace(const DataFolder& folder, const std::filesystem::path& incoming,
             const std::set<std::string>& kept);

/// Completes or undoes a swap that was cut short. Throws when that cannot be done now.
void Recover(const DataFolder& folder);

/// Called after each step that changes the disk, so that a test can stop the process there.
void SetStepWitness(std::function<void()> witness);

} // namespace SaveSwap

} // namespace quorin
