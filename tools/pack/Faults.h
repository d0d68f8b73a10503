#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorin {

/// Where something stands in the content folder.
struct SourcePlace {
    std::filesystem::path file;
    int line = 1;

    std::string ToString() const { return file.string() + ":" + std::to_string(line); }
};

/// A mistake in the content that ends the work on one asset.
class ContentError : public std::runtime_error {
public:
    ContentError(SourcePlace at, const std::string& message)
        : std::runtime_error(message), place(std::move(at)) {}

    SourcePlace place;
};

/// The mistakes found so far. Packing goes on after one, so that a single run shows them all.
class Faults {
public:
    /// A mistake in a template is met again in all that extend it, and is kept once.
    void Report(const SourcePlace& place, const std::string& message);

    /// Runs `work` and reports what it throws: at `place`, unless the error knows better.
    void Guard(const SourcePlace& place, const std::function<void()>& work);

    /// One "file:line: error: message" for each, the form that editors jump to.
    const std::vector<std::string>& GetLines() const { return m_Lines; }
    bool IsEmpty() const { return m_Lines.empty(); }

private:
    std::vector<std::string> m_Lines;
};

} // namespace quorin
