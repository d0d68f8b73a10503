/*
 * Reads, replaces and lists files, and hands out temporary folders. A replacement is first written
 * under a random hidden name beside its target and then renamed over it, and the listing passes
 * over such hidden names. Scratch folders take their random names from the same helper.
 */
#include "pack/PackFiles.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace quorin {

namespace {

std::string UniqueName() {
    std::random_device device;
    return "quorin-" + std::to_string(device()) + "-" + std::to_string(device());
}

} // namespace

std::string ReadWholeFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Lies in the target's own folder, because a rename replaces a file in one step only within
    // one file system.
    const std::filesystem::path draft = file.parent_path() / ("." + UniqueName());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    // Tested after the close, which flushes the last bytes, so a failed open, write or flush ends
    // here with the old file untouched.
    if (!stream) {
        std::filesystem::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::rename(draft, file);
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view suffix) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.') &&
            !name.ends_with('~')) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; without the sort, results could differ between
    // machines.
    std::ranges::sort(files, {}, &std::filesystem::path::native);
    return files;
}

ScratchFolder::ScratchFolder() : m_Path(std::filesystem::temp_directory_path() / UniqueName()) {
    std::filesystem::create_directory(m_Path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

} // namespace quorin
