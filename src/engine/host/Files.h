#pragma once

#include <filesystem>
#include <string_view>

// What the standard library cannot do with files. Failures throw `std::runtime_error` with a
// message fit to show to the player.

namespace quorin {

/// The folder of the running program, which also holds the packed content.
std::filesystem::path ProgramFolder();
/// `$XDG_DATA_HOME/quorin`, or the same below `~/.local/share`.
std::filesystem::path DefaultDataFolder();
std::filesystem::path MakeTemporaryFolder();

/// Replaces a file in one step, creating its folder: a crash or a full disk leaves the old content.
/// The new content is drafted beside the file, or in `draftFolder`, which must be on the same disk.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const std::filesystem::path& draftFolder = {});

/// Keeps a second copy of the game out of a folder, which it creates when missing. The folder itself
/// is locked, so there is no lock file to go stale or to end up in a backup.
class FolderLock {
public:
    /// Throws when the folder is taken or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_Descriptor = -1;
};

} // namespace quorin
