#pragma once

#include "engine/base/Log.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace quorin {

/// A log line as it reads outside the game, which colours its lines for the developer panel.
std::string WithoutColorTags(std::string_view line);

/// Keeps the log of one run in a file. Errors also go to standard error, and so do warnings while
/// there is no file. A file that reaches its limit becomes the old one (`game.old.log` beside
/// `game.log`), replacing the one before, and a new file begins: however long a run logs, the disk holds
/// at most twice the limit, with the newest lines.
class FileLog final : public LogSink {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 4 << 20;

    explicit FileLog(std::uintmax_t maxFileBytes = kMaxFileBytes) : m_MaxFileBytes(maxFileBytes) {}

    /// Replaces the file. Call it before any other thread logs.
    void Open(const std::filesystem::path& file);
    void Write(Severity severity, std::string_view line) override;
    /// Where the file goes once it is full.
    static std::filesystem::path OldFileOf(const std::filesystem::path& file);

private:
    void StartAgain();

    std::uintmax_t m_MaxFileBytes;
    std::filesystem::path m_Path;
    std::ofstream m_File;
    std::uintmax_t m_Written = 0;
};

} // namespace quorin
