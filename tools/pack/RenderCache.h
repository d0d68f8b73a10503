#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace quorin {

/// Keeps rasterised pictures and rendered sounds under a hash of what they were made from, in a
/// folder that all build folders of a user share.
class RenderCache {
public:
    struct Request {
        /// All that decides the result: the renderer's version and the source.
        std::string key;
        /// Runs on a worker thread.
        std::function<std::string()> render;
    };

    explicit RenderCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// `$XDG_CACHE_HOME/quorin/pack`, or its usual default.
    static std::filesystem::path GetDefaultFolder();

    /// One finished result for each request, in order; `get` throws what its render threw.
    std::vector<std::future<std::string>> Fetch(const std::vector<Request>& requests) const;

private:
    std::string FetchOne(const Request& request) const;

    std::filesystem::path m_Folder;
};

} // namespace quorin
