#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Files and folders by plain path. Text is UTF-8, and bytes travel in `std::string`.
namespace quorin::FileUtil {

/// The folder that holds the saves, without a trailing separator.
std::string DataFolder();

// Single files never throw: a failure is a warning, and false or an empty result.

/// Creates the folder part of the path, which it must have, and replaces the file in one step: a
/// crash or a full disk leaves the old content, never half of the new. Safe on any thread.
bool WriteFileByPath(const std::string& filePath, std::string_view text);
/// The same, and tells why it failed.
bool WriteFileByPath(const std::string& filePath, std::string_view text, std::string& excMsg);
bool WriteFileToByte(const std::string& filePath, std::string_view data);
/// Writes to `filePath + fileName`, with no separator between them.
bool WriteFile(const std::string& filePath, const std::string& fileName, std::string_view text);
/// Writes into the data folder.
bool WriteFile(const std::string& fileName, std::string_view text);
/// Writes into the working folder.
void WriteFileInProject(const std::string& fileName, std::string_view text);

/// The text without its byte-order mark; empty when the file is missing or unreadable.
std::string ReadFileByPath(const std::string& filePath);
std::string ReadFile(const std::string& fileName);
std::string ReadFileInProject(const std::string& fileName);
/// The exact bytes; nothing, and no warning, when the file is missing or unreadable.
std::optional<std::string> ReadFileByPathToByte(const std::string& filePath);

bool FileExists(const std::string& path);
void DeleteFileByPath(const std::string& path);
void DeleteFile(const std::string& fileName);

// Folder operations ignore a missing source, and throw `std::filesystem::filesystem_error` on any
// other failure, so that a restore can tell that it has to roll back.

void DeleteDirectory(const std::string& directoryPath, bool isDeleteRoot);
/// Deletes the files in `dir` and, with `deleteDir`, its sub-folders. "Android/res" is spared.
void DeleteAllFile(const std::string& dir, bool deleteDir);
void DeleteDirAllFiles(const std::string& directoryPath, bool isDeleteChildDirectory);
void CopyFolder(const std::string& sourcePath, const std::string& destPath, bool copyChildFolder);
void CopyFile(const std::string& sourceFileName, const std::string& destFileName, bool overwrite);

/// Copies a whole tree, and logs a failure in place of throwing it.
void CopyDir(const std::string& srcPath, const std::string& aimPath);

} // namespace quorin::FileUtil
