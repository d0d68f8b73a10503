#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace quorin {

/// Changes to files that take effect together or not at all. Nothing is deleted before `Commit`: what is
/// in the way moves aside, and moves back if the transaction ends without it. A failed step throws.
class FileTransaction {
public:
    /// `asideFolder` is the transaction's own, on the same volume as the files.
    explicit FileTransaction(std::filesystem::path asideFolder);
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;
    ~FileTransaction();

    /// Takes away a file or a whole folder, if there is one.
    void Remove(const std::filesystem::path& path);
    /// Leaves an empty folder at the path.
    void Empty(const std::filesystem::path& folder);
    /// Copies all that is in one folder into another, over files of the same names.
    void CopyInto(const std::filesystem::path& source, const std::filesystem::path& folder);

    void Commit() { m_Changes.clear(); }

private:
    struct Change {
        std::filesystem::path path;
        /// Where its earlier content waits, if it had any.
        std::optional<std::filesystem::path> aside;
    };

    bool RollBack();

    std::filesystem::path m_AsideFolder;
    std::vector<Change> m_Changes;
};

} // namespace quorin
