/*
 * Finds the game's folders, replaces files through a synced draft and a rename, and holds a folder
 * by a lock on its descriptor. The system calls report through `errno`, which is turned into an
 * exception naming the action and the path.
 */
#include "engine/host/Files.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quorin {
namespace {

[[noreturn]] void ThrowFileError(int code, const std::string& action, const std::filesystem::path& path) {
    throw std::system_error(code, std::generic_category(), "cannot " + action + " " + path.string());
}

// `write` may take only part of the bytes, so the loop drops what was taken and goes on; an
// interrupted call is repeated. On false, `errno` still tells the caller why.
bool WriteAndSync(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return fsync(descriptor) == 0;
}

/// The base directory rules tell programs to ignore a relative path.
std::filesystem::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty path stands for unset, empty and relative values alike, so callers need one test.
    return value && value[0] == '/' ? value : "";
}

} // namespace

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path DefaultDataFolder() {
    if (const auto dataHome = AbsolutePathIn("XDG_DATA_HOME"); !dataHome.empty()) {
        return dataHome / "quorin";
    }
    if (const auto home = AbsolutePathIn("HOME"); !home.empty()) {
        return home / ".local/share/quorin";
    }
    throw std::runtime_error("there is no home folder to save in; name one with --data-dir");
}

std::filesystem::path MakeTemporaryFolder() {
    // `mkdtemp` replaces the X's in place, so it needs a string of its own to write to.
    std::string name = std::filesystem::temp_directory_path() / "quorin-XXXXXX";
    if (!mkdtemp(name.data())) {
        ThrowFileError(errno, "create", name);
    }
    return name;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const std::filesystem::path& draftFolder) {
    std::filesystem::create_directories(file.parent_path());
    if (!draftFolder.empty()) {
        std::filesystem::create_directories(draftFolder);
    }
    // The draft name is fixed, so a draft left by a crash is overwritten by the next save. For
    // "/saves/a.json" it is "/saves/a.json.new".
    const std::string draft = (draftFolder.empty() ? file : draftFolder / file.filename()).string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        ThrowFileError(errno, "write", file);
    }
    // Synced before the rename: otherwise a crash could leave the new name on content that never
    // reached the disk.
    const bool isReplaced = WriteAndSync(descriptor, bytes) && rename(draft.c_str(), file.c_str()) == 0;
    // Kept now, as `close` and `unlink` may overwrite `errno`.
    const int code = errno;
    close(descriptor);
    if (!isReplaced) {
        unlink(draft.c_str());
        ThrowFileError(code, "write", file);
    }
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        ThrowFileError(error.value(), "create the data folder", folder);
    }
    // Checked here because opening a folder for reading succeeds even where no file can be created
    // in it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        ThrowFileError(errno, "write to the data folder", folder);
    }
    // Close-on-exec keeps started programs from inheriting the descriptor, which would hold the
    // lock after the game ends.
    m_Descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Descriptor < 0) {
        ThrowFileError(errno, "open the data folder", folder);
    }
    // Some network file systems have no locks. Playing unguarded beats not playing.
    if (flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
        close(m_Descriptor);
        throw std::runtime_error("another copy of the game is using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(m_Descriptor);
}

} // namespace quorin
