/*
 * Answers render requests from files named after the SHA-256 of their keys, and renders only what
 * is not stored yet. A few threads take the requests from a shared counter, and each looks up,
 * renders and tries to store its result by itself. The caller gets the futures back once all tasks
 * have run.
 */
#include "pack/RenderCache.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "core/crypto/Digest.h"
#include "pack/PackFiles.h"

namespace quorin {

namespace {
/// The compiler is usually busy on the other cores.
constexpr unsigned kMaxRenderThreads = 4;
} // namespace

std::filesystem::path RenderCache::GetDefaultFolder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && *cacheHome != '\0') {
        return std::filesystem::path(cacheHome) / "quorin/pack";
    }
    const char* home = std::getenv("HOME");
    return (home ? home : std::filesystem::current_path()) / ".cache/quorin/pack";
}

std::vector<std::future<std::string>> RenderCache::Fetch(const std::vector<Request>& requests) const {
    std::vector<std::packaged_task<std::string()>> tasks;
    std::vector<std::future<std::string>> results;
    for (const Request& request : requests) {
        // The task refers to the caller's request instead of copying it, which holds because every
        // task ends before this method returns. An exception from a render lands in its future and
        // leaves the worker running.
        results.push_back(tasks.emplace_back([this, &request] { return FetchOne(request); }).get_future());
    }

    std::atomic<std::size_t> next = 0;
    // The lower bound matters because hardware_concurrency may answer 0 when the count is unknown.
    std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1U, kMaxRenderThreads));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each increment hands out an index once, so no task runs twice.
            for (std::size_t index = next++; index < tasks.size(); index = next++) {
                tasks[index]();
            }
        });
    }
    // Destroying the threads joins them; they use the local tasks and counter, so this must come
    // before the return.
    workers.clear();
    return results;
}

std::string RenderCache::FetchOne(const Request& request) const {
    const std::filesystem::path file = m_Folder / Crypto::ToHex(Crypto::Sha256(request.key));
    // For a missing file the size comes back as the largest value, not 0, so the error code is
    // tested too.
    std::error_code unreadable;
    // A power cut can leave an empty file behind.
    if (std::filesystem::file_size(file, unreadable) > 0 && !unreadable) {
        return ReadWholeFile(file);
    }
    std::string result = request.render();
    try {
        ReplaceFile(file, result);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // A read-only home makes builds slower, not wrong.
    }
    return result;
}

} // namespace quorin
