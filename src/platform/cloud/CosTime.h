#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

/// Asks for the time afresh, since the key service takes only a recent one.
namespace quorin::CosTime {

inline constexpr std::string_view kMainlandRegion = "ap-chengdu";
inline constexpr std::string_view kOverseasRegion = "ap-hongkong";

/// Answers once, with Unix seconds, or with 0 when no source has any.
void GetTime(const std::string& region, Callback<std::int64_t> callBackTime);

} // namespace quorin::CosTime
