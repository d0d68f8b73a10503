#pragma once

#include "pack/Faults.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// Turns places into the origin tags of values, and back.
class SourceMap {
public:
    /// The resource that it is stored as.
    static constexpr std::string_view kResource = "Pack/Sources";

    static SourceMap Parse(std::string_view bytes);
    std::string Serialize() const;

    std::uint32_t Tag(const SourcePlace& place);
    /// `fallback` for a value that was not read from a file.
    SourcePlace Locate(std::uint32_t origin, const SourcePlace& fallback = {}) const;

private:
    std::vector<std::string> m_Files;
};

} // namespace quorin
