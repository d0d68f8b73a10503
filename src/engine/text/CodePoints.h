#pragma once

#include <string>
#include <string_view>

namespace quorin {

/// The characters of a UTF-8 text; a broken sequence becomes U+FFFD.
std::u32string ToCodePoints(std::string_view utf8);

} // namespace quorin
