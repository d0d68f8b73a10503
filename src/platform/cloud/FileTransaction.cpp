/*
 * Moves whatever a change would overwrite into an aside folder and lists those moves. Empty and
 * CopyInto clear a path through Remove before they write to it, so the list covers what they
 * replace. The destructor undoes what is still listed; after Commit nothing is, and it just
 * deletes the aside folder with the old content.
 */
#include "platform/cloud/FileTransaction.h"

#include "engine/base/Log.h"

namespace quorin {

namespace fs = std::filesystem;

FileTransaction::FileTransaction(fs::path asideFolder) : m_AsideFolder(std::move(asideFolder)) {
    // A folder that is there already holds the only copy of what an interrupted transaction moved.
    while (fs::exists(m_AsideFolder))
        m_AsideFolder += "+";
    fs::create_directories(m_AsideFolder);
}

FileTransaction::~FileTransaction() {
    std::error_code ignored;
    if (RollBack())
        fs::remove_all(m_AsideFolder, ignored);
    else
        LogError("Some files could not be put back. They are in {0}", m_AsideFolder.string());
}

void FileTransaction::Remove(const fs::path& path) {
    Change change{path};
    if (fs::exists(fs::symlink_status(path))) {
        // The index keeps equal names apart: two files called a.sav may wait as 0-a.sav and
        // 1-a.sav.
        change.aside = m_AsideFolder / Format("{0}-{1}", m_Changes.size(), path.filename().string());
        fs::rename(path, *change.aside);
    }
    // Listed even if nothing was there, so that a rollback deletes what is written at this path
    // later.
    m_Changes.push_back(std::move(change));
}

void FileTransaction::Empty(const fs::path& folder) {
    Remove(folder);
    fs::create_directories(folder);
}

void FileTransaction::CopyInto(const fs::path& source, const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const fs::path target = folder / entry.path().filename();
        if (!fs::is_directory(target)) {
            Remove(target);
            fs::copy(entry, target, fs::copy_options::recursive);
        } else if (entry.is_directory()) {
            CopyInto(entry, target);
        } else {
            throw fs::filesystem_error("A file cannot replace a folder", target,
                                       std::make_error_code(std::errc::is_a_directory));
        }
    }
}

bool FileTransaction::RollBack() {
    bool isComplete = true;
    // Newest first: a path changed twice gets back its second state, then its first.
    for (; !m_Changes.empty(); m_Changes.pop_back()) {
        const Change& change = m_Changes.back();
        std::error_code error;
        fs::remove_all(change.path, error);
        if (change.aside)
            fs::rename(*change.aside, change.path, error);
        isComplete = isComplete && !error;
    }
    return isComplete;
}

} // namespace quorin
