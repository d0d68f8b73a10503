#pragma once

#include <string>

/// The blocking work behind `ZipHelper`. All operations throw on failure and may run on any thread.
namespace quorin::ZipArchive {

/// Packs every file below `folder` under its relative path. Folders get no entries of their own.
void Pack(const std::string& folder, const std::string& archivePath);

/// Unpacks the entries whose names contain `filter`. System litter, nested archives and entries
/// that would land outside `targetFolder` are skipped.
void Unpack(const std::string& archivePath, const std::string& targetFolder, const std::string& filter);

/// Whether `Unpack` would skip an entry for leading out of the target folder.
bool HasEscapingEntry(const std::string& archivePath);

} // namespace quorin::ZipArchive
