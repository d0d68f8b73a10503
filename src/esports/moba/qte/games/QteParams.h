#pragma once

#include "core/text/Conversions.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quorin {

/// Entry `index` of a quick-time game's tuning list from the MOBA settings. A missing, empty or
/// unparsable entry reads as 0, which the table checks keep from reaching a game that would then hang.
inline float QteParam(const std::vector<std::string>& list, std::size_t index) {
    return index < list.size() ? ToFloat(list[index]) : 0.0f;
}

/// The same for a whole number: the part before the point when the entry has one.
inline int QteIntParam(const std::vector<std::string>& list, std::size_t index) {
    return index < list.size() ? ToInt(list[index]) : 0;
}

} // namespace quorin
