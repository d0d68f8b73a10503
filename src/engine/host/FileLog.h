#pragma once

#include "engine/base/Log.h"

#include <filesystem>
#include <fstream>

namespace quorin {

/// A log line as it reads outside the game, which colours its lines for the developer panel.
std::string WithoutColorTags(std::string_view line);

/// Keeps the log of one run in a file. Errors also go to standard error, and so do warnings while
/// there is no file.
class FileLog final : public LogSink {
public:
    /// Replaces the file. Call it before any other thread logs.
    void Open(const std::filesystem::path& file);
    void Write(Severity severity, std::string_view line) override;

private:
    std::ofstream m_File;
};

} // namespace quorin
