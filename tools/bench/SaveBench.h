#pragma once

namespace quorin {

/// Milliseconds that quitting takes with a record of `keys` text keys waiting to be written, as a
/// damaged, edited or restored save can hold: the slowest of a few runs.
double MeasureQuitWithLargeRecordMilliseconds(int keys);

} // namespace quorin
