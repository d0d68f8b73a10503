#include "save/files/SaveSwap.h"

#include "engine/base/Log.h"
#include "engine/host/Files.h"
#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace quorin::SaveSwap {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBackupFolder = "Backup";
constexpr char kRemoved = '-';
constexpr char kPlaced = '+';

std::function<void()>& StepWitness() {
    static std::function<void()> witness;
    return witness;
}

void Stepped() {
    if (const std::function<void()>& witness = StepWitness())
        witness();
}

/// The swap's own folder: `incoming` is the new set, `aside` what it replaced, and `journal`, once there,
/// the commit.
struct SwapPlaces {
    explicit SwapPlaces(const DataFolder& folder)
        : work(folder.Private() / "restore"),
          incoming(work / "new"),
          aside(work / "old"),
          journal(work / "journal") {}

    fs::path work;
    fs::path incoming;
    fs::path aside;
    fs::path journal;
};

/// What the top level loses and gains.
struct SwapJournal {
    std::vector<std::string> removed;
    std::vector<std::string> placed;
};

/// Writes what is in the file or folder through to the disk.
void SyncToDisk(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool isSynced = descriptor >= 0 && fsync(descriptor) == 0;
    const int code = errno;
    if (descriptor >= 0)
        close(descriptor);
    if (!isSynced)
        throw std::system_error(code, std::generic_category(), "cannot sync " + path.string());
}

bool IsThere(const fs::path& path) {
    return fs::exists(fs::symlink_status(path));
}

/// Each name after its kind and before a zero byte, since a stray file's name may hold any other byte.
std::string EncodeJournal(const SwapJournal& journal) {
    std::string text;
    for (const auto& [kind, names] :
         {std::pair{kRemoved, &journal.removed}, std::pair{kPlaced, &journal.placed}})
        for (const std::string& name : *names)
            text += kind + name + '\0';
    return text;
}

/// Nothing when there is no journal: the swap was not committed.
std::optional<SwapJournal> ReadJournal(const fs::path& file) {
    if (!IsThere(file))
        return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    if (!stream.good() && !stream.eof())
        throw std::runtime_error("cannot read " + file.string());
    SwapJournal journal;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\0', start);
        const std::string name = end == std::string::npos ? "" : text.substr(start + 1, end - start - 1);
        const bool isKnownKind = text[start] == kPlaced || text[start] == kRemoved;
        if (!isKnownKind || name.empty() || name == "." || name == ".." ||
            name.find('/') != std::string::npos)
            throw std::runtime_error("the journal " + file.string() + " is damaged");
        (text[start] == kPlaced ? journal.placed : journal.removed).push_back(name);
        start = end + 1;
    }
    return journal;
}

void MoveAside(const fs::path& entry, const SwapPlaces& places) {
    const fs::path aside = places.aside / entry.filename();
    fs::remove_all(aside);
    fs::rename(entry, aside);
    Stepped();
}

/// Every step finds out for itself whether it is done, so this may run again after any kill.
void RollForward(const fs::path& saves, const SwapPlaces& places, const SwapJournal& journal) {
    fs::create_directories(places.aside);
    for (const std::string& name : journal.removed)
        if (IsThere(saves / name))
            MoveAside(saves / name, places);
    for (const std::string& name : journal.placed) {
        if (!IsThere(places.incoming / name))
            continue;
        if (IsThere(saves / name))
            MoveAside(saves / name, places);
        fs::rename(places.incoming / name, saves / name);
        Stepped();
    }
    if (fs::create_directory(saves / kBackupFolder))
        Stepped();
    SyncToDisk(saves);
    fs::remove(places.journal);
    SyncToDisk(places.work);
    Stepped();
}

/// Lays the new set out beside the saves and says what the swap does; nothing is committed yet.
SwapJournal Prepare(const DataFolder& folder, const SwapPlaces& places, const fs::path& incoming,
                    const std::set<std::string>& kept) {
    fs::create_directories(places.incoming);
    SwapJournal journal;
    for (const fs::directory_entry& entry : fs::directory_iterator(incoming)) {
        if (!fs::is_regular_file(fs::symlink_status(entry.path())))
            throw std::runtime_error(entry.path().string() + " is no file");
        const fs::path copy = places.incoming / entry.path().filename();
        fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
        SyncToDisk(copy);
        journal.placed.push_back(entry.path().filename().string());
        Stepped();
    }
    SyncToDisk(places.incoming);

    std::set<std::string> staying(kept);
    staying.insert(folder.Private().filename().string());
    staying.insert(journal.placed.begin(), journal.placed.end());
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Persistent()))
        if (std::string name = entry.path().filename().string(); !staying.contains(name))
            journal.removed.push_back(std::move(name));
    return journal;
}

} // namespace

void Replace(const DataFolder& folder, const fs::path& incoming, const std::set<std::string>& kept) {
    Recover(folder);
    const SwapPlaces places(folder);
    try {
        const SwapJournal journal = Prepare(folder, places, incoming, kept);
        WriteFileAtomically(places.journal, EncodeJournal(journal), places.work);
        SyncToDisk(places.work);
        Stepped();
        RollForward(folder.Persistent(), places, journal);
    } catch (...) {
        // Before the commit this undoes the swap; after it, the next start completes what is left.
        if (!IsThere(places.journal)) {
            std::error_code ignored;
            fs::remove_all(places.work, ignored);
        }
        throw;
    }
    fs::remove_all(places.work);
    Stepped();
}

void Recover(const DataFolder& folder) {
    const SwapPlaces places(folder);
    if (!IsThere(places.work))
        return;
    if (const std::optional<SwapJournal> journal = ReadJournal(places.journal)) {
        LogWarning("A restore was cut short after it took effect; it is completed");
        RollForward(folder.Persistent(), places, *journal);
    } else if (IsThere(places.incoming)) {
        LogWarning("A restore was cut short before it took effect; the saves stay as they were");
    }
    fs::remove_all(places.work);
}

void SetStepWitness(std::function<void()> witness) {
    StepWitness() = std::move(witness);
}

} // namespace quorin::SaveSwap
