/*
 * Converts a backup's time and member count to and from their saved text, and picks the later of
 * two such texts.
 */
#include "platform/account/BackupStamp.h"

#include "core/text/Conversions.h"
#include "core/text/Strings.h"
#include "engine/base/Format.h"

namespace quorin {

std::optional<BackupStamp> BackupStamp::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ':');
    // An empty text never splits into two parts, so it yields no stamp.
    if (parts.size() != 2)
        return std::nullopt;
    return BackupStamp{ToLong(parts[0]), ToLong(parts[1])};
}

std::optional<BackupStamp> BackupStamp::Latest(std::string_view begun, std::string_view succeeded) {
    const std::optional<BackupStamp> beginning = Parse(begun);
    const std::optional<BackupStamp> success = Parse(succeeded);
    // With "200:7" begun and "100:5" succeeded, the result is 200:7.
    return success && (!beginning || beginning->time < success->time) ? success : beginning;
}

std::string BackupStamp::ToString() const {
    return Format("{}:{}", time, members);
}

} // namespace quorin
