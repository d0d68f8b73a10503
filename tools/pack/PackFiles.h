#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// Throws when the file cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that another build never sees half of it. Throws on failure.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// The files at any depth below `folder` whose names end in `suffix`, sorted. Hidden files and
/// editors' backups are left out, and a missing folder has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view suffix = "");

/// An empty folder that is removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

} // namespace quorin
