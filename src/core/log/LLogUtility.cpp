/*
 * Captures the addresses of the current call stack, turns each into a readable name and returns
 * them as a list or as one joined string.
 */
#include "core/log/LLogUtility.h"

#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/ranges.h>
#include <memory>
#include <span>

namespace quorin::LLogUtility {
namespace {

std::string FrameName(const void* address) {
    // Zeroed because dladdr may find nothing; the base is then null and the offset below is the
    // whole address.
    Dl_info info{};
    dladdr(address, &info);
    if (!info.dli_sname)
        return fmt::format("{:#x}",
                           static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase));
    // The demangler allocates with malloc, hence free. It returns null for a name that is not
    // mangled, such as a C function's, and the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : info.dli_sname;
}

} // namespace

std::vector<std::string> GetStackTraces(bool ignoreSelfCall) {
    constexpr int kMaxFrames = 32;
    std::array<void*, kMaxFrames> addresses{};
    const auto count = static_cast<std::size_t>(backtrace(addresses.data(), kMaxFrames));

    std::vector<std::string> frames;
    for (const void* address : std::span(addresses).first(count)) {
        const std::string name = FrameName(address);
        // The first address lies in this function and is matched directly, because its name may be
        // a bare offset. Other frames are left out when their name contains "LLog".
        const bool isSelf = address == addresses.front() || name.find("LLog") != std::string::npos;
        if (!ignoreSelfCall || !isSelf)
            frames.push_back("at " + name + " ");
    }
    return frames;
}

std::string GetStackTracePath(std::string_view separator) {
    return fmt::to_string(fmt::join(GetStackTraces(true), separator));
}

} // namespace quorin::LLogUtility
