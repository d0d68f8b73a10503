#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The blocking work behind `ZipHelper`. All operations throw on failure and may run on any thread.
namespace quorin::ZipArchive {

/// Packs every file below `folder` under its relative path. Folders get no entries of their own.
void Pack(const std::string& folder, const std::string& archivePath);

/// What `Unpack` writes at most: an entry, and all entries together. A rich game's largest record is about
/// 19 KB and its whole data folder about 284 KB, and a backup packs into at most a megabyte, so these are
/// many times any real save, and far short of what would fill a phone.
inline constexpr std::uintmax_t kMaxEntryBytes = 16 << 20;
inline constexpr std::uintmax_t kMaxUnpackedBytes = 64 << 20;

/// Unpacks the entries whose names contain `filter`. System litter, nested archives and entries
/// that would land outside `targetFolder` are skipped. Throws once an entry or the whole unpacks to more
/// than the limits above, whatever the archive claims.
void Unpack(const std::string& archivePath, const std::string& targetFolder, const std::string& filter);

/// Whether `Unpack` would skip an entry for leading out of the target folder.
bool HasEscapingEntry(const std::string& archivePath);

/// The names of the entries, as the archive gives them. Throws when there are more than `most`, before
/// reading any.
std::vector<std::string> EntryNames(const std::string& archivePath, std::size_t most);

} // namespace quorin::ZipArchive
