#pragma once

#include <cstddef>

namespace quorin {

/// Megabytes of stored JSON that `JsonUtil::Parse` reads in a second, on a save of many small objects of
/// about `bytes` bytes: the fastest of a few runs.
double MeasureJsonMegabytesPerSecond(std::size_t bytes);
/// Megabytes of JSON that `JsonUtil::Write` makes in a second from a record of `keys` text keys, as a
/// damaged or edited save can hold: the fastest of a few runs.
double MeasureJsonWriteMegabytesPerSecond(int keys);

} // namespace quorin
