#pragma once

namespace quorin {

/// Text colours, as `SurroundWithRichTextColor` and `ToColor` take them.
namespace GoodsColorString {

inline constexpr const char* HTLMCOLOR_CONDITION_NOTMEET = "FF579C";
inline constexpr const char* WorkTextColor = "62B8D5";
inline constexpr const char* RestTextColor = "D8558A";
inline constexpr const char* GreyText = "A9A9A9";

} // namespace GoodsColorString

} // namespace quorin
