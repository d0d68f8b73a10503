#pragma once

#include <string>
#include <string_view>

namespace quorin {

/// The code points of `text` that lie outside its tags.
int CountTypedCharacters(std::string_view text);

/// `text` with only its first `count` characters, but with all of its tags, so that each still finds its
/// partner. A tag that stands for a picture counts as a character.
std::string TypedPrefix(std::string_view text, int count);

} // namespace quorin
