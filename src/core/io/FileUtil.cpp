/*
 * Reads, writes, copies and deletes files, with two ways to fail. The writers all end in the
 * three-argument `WriteFileByPath`, which turns an exception into a warning and false; the text
 * readers end in `ReadFileByPath`, which gives an empty string instead. The folder functions let
 * filesystem exceptions through, except `CopyDir`. Functions that take a bare file name join it to
 * the data or working folder first.
 */
#include "core/io/FileUtil.h"

#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/host/Files.h"
#include "engine/storage/DataFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace quorin::FileUtil {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string InDataFolder(const std::string& fileName) {
    return DataFolder() + "/" + fileName;
}

std::string InWorkingFolder(const std::string& fileName) {
    return "./" + fileName;
}

std::string ReadAll(const std::string& path) {
    // Binary mode leaves line endings alone, so the bytes read match the size on disk. `file_size`
    // throws for a missing file, and a file that shrank after it was measured fails the read.
    std::ifstream file(path, std::ios::binary);
    std::string bytes(fs::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path);
    }
    return bytes;
}

/// A snapshot, so that the caller may change the folder while it walks the list.
std::vector<fs::directory_entry> EntriesOf(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

} // namespace

std::string DataFolder() {
    // The class is named in full because this function hides the name `DataFolder` inside the
    // namespace.
    return App::Get<quorin::DataFolder>().Persistent().string();
}

bool WriteFileByPath(const std::string& filePath, std::string_view text, std::string& excMsg) {
    try {
        WriteFileAtomically(filePath, text);
        // Cleared so that a string used again doesn't report an earlier failure.
        excMsg.clear();
        return true;
    } catch (const std::exception& error) {
        excMsg = error.what();
        LogWarning("{0}", excMsg);
        return false;
    }
}

bool WriteFileByPath(const std::string& filePath, std::string_view text) {
    std::string ignored;
    return WriteFileByPath(filePath, text, ignored);
}

bool WriteFileToByte(const std::string& filePath, std::string_view data) {
    return WriteFileByPath(filePath, data);
}

bool WriteFile(const std::string& filePath, const std::string& fileName, std::string_view text) {
    return WriteFileByPath(filePath + fileName, text);
}

bool WriteFile(const std::string& fileName, std::string_view text) {
    return WriteFileByPath(InDataFolder(fileName), text);
}

void WriteFileInProject(const std::string& fileName, std::string_view text) {
    WriteFileByPath(InWorkingFolder(fileName), text);
}

std::string ReadFileByPath(const std::string& filePath) {
    // A missing file gives an empty string without a warning, just as an empty file does;
    // `FileExists` tells them apart.
    if (!FileExists(filePath)) {
        return {};
    }
    try {
        std::string text = ReadAll(filePath);
        if (text.starts_with(kByteOrderMark)) {
            text.erase(0, kByteOrderMark.size());
        }
        return text;
    } catch (const std::exception& error) {
        LogWarning("{0}", error.what());
        return {};
    }
}

std::string ReadFile(const std::string& fileName) {
    return ReadFileByPath(InDataFolder(fileName));
}

std::string ReadFileInProject(const std::string& fileName) {
    return ReadFileByPath(InWorkingFolder(fileName));
}

std::optional<std::string> ReadFileByPathToByte(const std::string& filePath) {
    try {
        return ReadAll(filePath);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    // The error code keeps this from throwing; a failed look and a folder both count as no file.
    return fs::is_regular_file(path, ignored);
}

void DeleteFileByPath(const std::string& path) {
    std::error_code error;
    if (FileExists(path) && !fs::remove(path, error)) {
        LogWarning("cannot delete {0}: {1}", path, error.message());
    }
}

void DeleteFile(const std::string& fileName) {
    DeleteFileByPath(InDataFolder(fileName));
}

void DeleteDirectory(const std::string& directoryPath, bool isDeleteRoot) {
    if (!isDeleteRoot) {
        DeleteDirAllFiles(directoryPath, true);
    } else if (fs::is_directory(directoryPath)) {
        // Takes the whole tree, "Android/res" included; only the other branch spares it.
        fs::remove_all(directoryPath);
    }
}

void DeleteAllFile(const std::string& dir, bool deleteDir) {
    for (const fs::directory_entry& entry : EntriesOf(dir)) {
        const fs::path& path = entry.path();
        // A link to a folder goes as a file does: what it points at is not ours.
        if (entry.is_symlink() || !entry.is_directory()) {
            fs::remove(path);
        } else if (deleteDir && !(path.filename() == "res" && path.parent_path().filename() == "Android")) {
            DeleteAllFile(path, true);
            // `remove` throws on a folder that still holds something. Where "a/Android/res" is
            // spared, "Android" isn't empty and stays, and so does "a".
            if (fs::is_empty(path)) {
                fs::remove(path);
            }
        }
    }
}

void DeleteDirAllFiles(const std::string& directoryPath, bool isDeleteChildDirectory) {
    if (fs::is_directory(directoryPath)) {
        DeleteAllFile(directoryPath, isDeleteChildDirectory);
    }
}

void CopyFolder(const std::string& sourcePath, const std::string& destPath, bool copyChildFolder) {
    if (!fs::is_directory(sourcePath)) {
        return;
    }
    // Listed before the destination is made: when "a" is copied to a new "a/b", "b" isn't among
    // the entries and isn't copied into itself.
    const std::vector<fs::directory_entry> entries = EntriesOf(sourcePath);
    fs::create_directories(destPath);
    for (const fs::directory_entry& entry : entries) {
        const fs::path copy = destPath / entry.path().filename();
        if (entry.is_regular_file()) {
            fs::copy_file(entry, copy, fs::copy_options::overwrite_existing);
        } else if (copyChildFolder) {
            // An entry that is neither a file nor a folder comes here too, and the call returns at
            // once.
            CopyFolder(entry.path(), copy, true);
        }
    }
}

void CopyFile(const std::string& sourceFileName, const std::string& destFileName, bool overwrite) {
    // A bare file name has no folder part, and so nothing to create.
    if (const fs::path folder = fs::path(destFileName).parent_path(); !folder.empty()) {
        fs::create_directories(folder);
    }
    if (FileExists(sourceFileName)) {
        // Without `overwrite`, a destination that already exists makes this throw.
        fs::copy_file(sourceFileName, destFileName,
                      overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
    }
}

void CopyDir(const std::string& srcPath, const std::string& aimPath) {
    try {
        fs::create_directories(aimPath);
        // A failure ends the copy midway, and what was copied by then stays.
        fs::copy(srcPath, aimPath, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    } catch (const fs::filesystem_error&) {
        LogInfo("无法复制!");
    }
}

} // namespace quorin::FileUtil
