#pragma once

#include <cstddef>

namespace quorin {

/// Megabytes of stored JSON that `JsonUtil::Parse` reads in a second, on a save of many small objects of
/// about `bytes` bytes: the fastest of a few runs.
double MeasureJsonMegabytesPerSecond(std::size_t bytes);

} // namespace quorin
