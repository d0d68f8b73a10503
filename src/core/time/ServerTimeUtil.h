#pragma once

#include <cstdint>
#include <string>

namespace quorin::ServerTimeUtil {

/// Records what a source says. The earliest source that has a partner less than 100 seconds away
/// fixes trusted time; one source alone is never believed.
void AddTime(const std::string& source, std::int64_t seconds);

} // namespace quorin::ServerTimeUtil
