/*
 * Packs a folder into a zip archive and unpacks one through libzip, turning its failure results
 * into exceptions. Packing lists the files, registers each with the archive, and leaves reading
 * and compressing to the final close. Unpacking and the test for escaping entries place names by
 * one shared rule, so they agree on what would leave the target. Unpacking copies each entry
 * through a small buffer and charges its bytes to one budget per call. No state outlives a call.
 */
#include "core/io/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorin::ZipArchive {
namespace {

namespace fs = std::filesystem;

constexpr zip_uint32_t kBestCompression = 9;
constexpr size_t kCopyBufferSize = 16384;
constexpr std::string_view kFinderLitter = ".DS_Store";
// Matched anywhere in the whole entry name, with letter case: "old.zip/a.txt" is skipped as well
// as "old.zip".
constexpr std::array<std::string_view, 3> kSkippedNameParts = {"__MACOSX", kFinderLitter, ".zip"};

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The deleter discards instead of closing, so an archive dropped by an exception is freed without
// its changes being written.
Archive Open(const std::string& path, int flags) {
    int code = 0;
    Archive archive(zip_open(path.c_str(), flags, &code), &zip_discard);
    if (!archive) {
        // A failed open leaves no archive to ask for the error, so the text is made from the code.
        // It is copied into a string because `zip_error_fini` frees what the error holds.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(message);
    }
    return archive;
}

// The message is the archive's latest error, so test a result before making another call that
// could replace it.
void Check(bool succeeded, const Archive& archive) {
    if (!succeeded) {
        throw std::runtime_error(zip_strerror(archive.get()));
    }
}

std::ofstream Create(const fs::path& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw std::runtime_error("Cannot write " + path.string());
    }
    // Set only after the open was tested, so that a failed open is reported with its path. From
    // here on a failed write or close throws by itself.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    return file;
}

/// libzip writes no file for an archive without entries.
void WriteEmptyArchive(const fs::path& path) {
    // Only the four signature bytes are given. The other 18 are zero, which states no entries and
    // no comment.
    constexpr std::array<char, 22> kEndOfDirectory = {'P', 'K', 5, 6};
    std::ofstream file = Create(path);
    file.write(kEndOfDirectory.data(), kEndOfDirectory.size());
    // Closed by hand because the destructor would swallow a failure of the last flush. Here it
    // throws.
    file.close();
}

// Names are relative to `folder` and use forward slashes, as zip requires. A link to a file is
// listed like a file, but linked folders are not entered.
std::vector<std::string> ListEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_regular_file() && name.find(kFinderLitter) == std::string::npos) {
            names.push_back(std::move(name));
        }
    }
    // Directory iteration has no fixed order. Sorting gives the same entry order for the same
    // files.
    std::ranges::sort(names);
    return names;
}

// Only registers the file. libzip reads it during `zip_close`, so it must stay in place until
// then.
void AddFile(const Archive& archive, const fs::path& file, const std::string& name) {
    zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, 0);
    Check(source != nullptr, archive);
    const zip_int64_t added = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when the add succeeds. After a failure it is still
    // ours to free.
    if (added < 0) {
        zip_source_free(source);
    }
    Check(added >= 0, archive);
    const auto index = static_cast<zip_uint64_t>(added);
    Check(zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, kBestCompression) == 0, archive);
    // Entries carry the time of packing, not the files' own times.
    Check(zip_file_set_mtime(archive.get(), index, std::time(nullptr), 0) == 0, archive);
}

// An empty `filter` is found in every name and so keeps all but the skipped parts.
bool IsWanted(std::string_view name, std::string_view filter) {
    const auto contains = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    return contains(filter) && std::ranges::none_of(kSkippedNameParts, contains);
}

/// Where an entry goes below the target folder; nothing when it would leave it.
std::optional<fs::path> PlaceOf(const std::string& name) {
    // Normalising first folds inner steps, so testing the first part is enough: "a/../../b"
    // becomes "../b" and is refused, while "a/../b" becomes "b" and stays. The test for an empty
    // path must precede `*place.begin()`, which needs a part to read.
    fs::path place = fs::path(name).lexically_normal();
    if (place.empty() || place == "." || place.has_root_path() || *place.begin() == "..") {
        return std::nullopt;
    }
    // A phone's data folder already has a folder of that name.
    if (place.filename() == "Android") {
        place.replace_filename("ZipAndroid");
    }
    return place;
}

/// `budget` is what all entries together may still unpack to.
void Extract(const Archive& archive, zip_uint64_t index, const fs::path& path, std::uintmax_t& budget) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), index, 0),
                                                                   &zip_fclose);
    Check(entry != nullptr, archive);
    std::ofstream file = Create(path);
    std::array<char, kCopyBufferSize> buffer;
    std::uintmax_t written = 0;
    // The checksum is tested by the read that finds the end.
    while (const zip_int64_t size = zip_fread(entry.get(), buffer.data(), buffer.size())) {
        // Zero ends the loop, and a negative size is a read or checksum error. A file begun before
        // a failure stays on disk.
        if (size < 0) {
            throw std::runtime_error(zip_file_strerror(entry.get()));
        }
        written += static_cast<std::uintmax_t>(size);
        // Counts the bytes really unpacked, before they are written. With full reads of 16384
        // bytes, 1024 of them reach the limit of 16777216 exactly and pass, and the next one
        // throws.
        if (written > kMaxEntryBytes) {
            throw std::runtime_error("An entry of the archive unpacks to more than " +
                                     std::to_string(kMaxEntryBytes) + " bytes");
        }
        // Compared before subtracting, since the unsigned budget would wrap round to a huge value.
        if (static_cast<std::uintmax_t>(size) > budget) {
            throw std::runtime_error("The archive unpacks to more than " + std::to_string(kMaxUnpackedBytes) +
                                     " bytes");
        }
        budget -= static_cast<std::uintmax_t>(size);
        file.write(buffer.data(), size);
    }
    file.close();
}

} // namespace

void Pack(const std::string& folder, const std::string& archivePath) {
    const std::vector<std::string> names = ListEntries(folder);
    if (names.empty()) {
        WriteEmptyArchive(archivePath);
        return;
    }
    Archive archive = Open(archivePath, ZIP_CREATE | ZIP_TRUNCATE);
    for (const std::string& name : names) {
        AddFile(archive, fs::path(folder) / name, name);
    }
    // The files are read and the archive is written here. A failed close leaves the archive
    // allocated, so its error can still be read and the deleter then frees it.
    Check(zip_close(archive.get()) == 0, archive);
    std::ignore = archive.release(); // Closing has freed it.
}

void Unpack(const std::string& archivePath, const std::string& targetFolder, const std::string& filter) {
    const fs::path root = targetFolder;
    fs::create_directories(root);
    const Archive archive = Open(archivePath, ZIP_RDONLY);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    // Holds normalised places, so "a.txt" and "./a.txt" count as one file. The first entry wins,
    // and later ones are neither unpacked nor charged to the budget.
    std::set<fs::path> written;
    std::uintmax_t budget = kMaxUnpackedBytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        Check(name != nullptr, archive);
        const std::optional<fs::path> place = PlaceOf(name);
        if (!place || !IsWanted(name, filter)) {
            continue;
        }
        // For a folder entry such as "a/b/" the parent path is "a/b" and the file name is empty,
        // so the folder is made and nothing is extracted.
        fs::create_directories(root / place->parent_path());
        if (place->has_filename() && written.insert(*place).second) {
            Extract(archive, index, root / *place, budget);
        }
    }
}

// Reads names only and stops at the first one without a place. The filter and the skipped parts
// play no role here.
bool HasEscapingEntry(const std::string& archivePath) {
    const Archive archive = Open(archivePath, ZIP_RDONLY);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        Check(name != nullptr, archive);
        if (!PlaceOf(name)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> EntryNames(const std::string& archivePath, std::size_t most) {
    const Archive archive = Open(archivePath, ZIP_RDONLY);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    // Exactly `most` entries are still accepted.
    if (count > most) {
        throw std::runtime_error("The archive holds " + std::to_string(count) + " entries, more than " +
                                 std::to_string(most));
    }
    std::vector<std::string> names;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        Check(name != nullptr, archive);
        names.emplace_back(name);
    }
    return names;
}

} // namespace quorin::ZipArchive
