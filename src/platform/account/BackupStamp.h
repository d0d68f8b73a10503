#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorin {

/// When a cloud backup was made, and how far the cafe had come. It is saved as "time:members".
struct BackupStamp {
    static std::optional<BackupStamp> Parse(std::string_view text);
    /// A restored save holds only the stamp of the backup's beginning, so the later of the two counts.
    static std::optional<BackupStamp> Latest(std::string_view begun, std::string_view succeeded);

    std::string ToString() const;

    /// Trusted Unix seconds.
    std::int64_t time = 0;
    std::int64_t members = 0;
};

} // namespace quorin
