// A cloud backup is a zip archive from a store that someone else may have filled. Unpacking it either works
// or throws, writes nothing outside its folder, and never more than the limits.
#include "core/io/ZipArchive.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path& WorkFolder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("quorin-fuzz-zip-" + std::to_string(getpid()));
    return folder;
}

std::uintmax_t BytesBelow(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_symlink() || (!entry.is_regular_file() && !entry.is_directory()))
            std::abort(); // Only plain files and folders are ever made.
        else if (entry.is_regular_file())
            bytes += entry.file_size();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path archive = WorkFolder() / "archive.zip";
    const fs::path target = WorkFolder() / "out" / "target";
    fs::remove_all(WorkFolder());
    fs::create_directories(WorkFolder());
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        constexpr std::size_t kMostNames = 40;
        if (quorin::ZipArchive::EntryNames(archive, kMostNames).size() > kMostNames)
            std::abort();
    } catch (const std::exception&) {
    }
    try {
        quorin::ZipArchive::HasEscapingEntry(archive);
        quorin::ZipArchive::Unpack(archive, target, "");
    } catch (const std::exception&) {
    }
    // Nothing beside the target folder, and no more than the limit inside it.
    for (const auto& entry : fs::directory_iterator(WorkFolder()))
        if (entry.path() != archive && entry.path() != WorkFolder() / "out")
            std::abort();
    if (fs::exists(target) && BytesBelow(target) > quorin::ZipArchive::kMaxUnpackedBytes)
        std::abort();
    fs::remove_all(WorkFolder());
    return 0;
}
