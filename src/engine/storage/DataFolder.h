#pragma once

#include <filesystem>
#include <utility>

namespace quorin {

/// Where the game keeps what it writes. Reach it with `App::Get<DataFolder>()`.
class DataFolder {
public:
    /// A temporary folder of its own, removed with it, so that a bare `App` never meets real saves.
    DataFolder();
    explicit DataFolder(std::filesystem::path root) : m_Root(std::move(root)) {}
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// The saves. A cloud backup packs the files at this level, and a restore replaces them.
    const std::filesystem::path& Persistent() const { return m_Root; }
    /// What belongs to this device and survives a restore: preferences, logs. Create it before use.
    std::filesystem::path Private() const { return m_Root / "local"; }
    /// What may be lost at any time. Create it before use.
    std::filesystem::path Temporary() const { return Private() / "cache"; }

private:
    std::filesystem::path m_Root;
    bool m_IsTemporary = false;
};

} // namespace quorin
