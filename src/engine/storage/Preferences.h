#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace quorin {

/// Small integers and texts that stay on this device. Reach it with `App::Get<Preferences>()`.
///
/// The running game stores changes by itself within a second, and when it pauses or quits. A key
/// that holds the other type reads as the fallback. Main thread only.
class Preferences {
public:
    /// Kept in memory only.
    Preferences() = default;
    /// Starts from what the file holds. A damaged file is reported and counts as empty.
    explicit Preferences(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string value);
    bool HasKey(std::string_view key) const { return m_Entries.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Starts writing the changes, unless a write is still under way. Never waits for the disk.
    void Save();
    /// Returns once every change is on disk, or has failed to get there.
    void Flush();

private:
    using Entry = std::variant<int, std::string>;

    void Set(std::string_view key, Entry value);
    std::string Serialize() const;
    void FinishWrite();

    std::filesystem::path m_File;
    std::map<std::string, Entry, std::less<>> m_Entries;
    bool m_IsChanged = false;
    bool m_HasWarned = false;
    std::future<void> m_Write;
};

} // namespace quorin
