#pragma once

#include "engine/base/Color.h"

#include <string>
#include <string_view>

namespace quorin {

/// Reads 3, 4, 6 or 8 hexadecimal digits, with or without "#". The empty text is white, and one that cannot
/// be read is clear.
Color ToColor(std::string_view html);

/// The tag that puts a sprite inside a sentence.
std::string ToSpriteText(std::string_view spriteName);

/// The colour's alpha is left out.
std::string SurroundWithRichTextColor(std::string_view text, Color color);
/// `html` is hexadecimal digits without "#".
std::string SurroundWithRichTextColor(std::string_view text, std::string_view html);

/// "RRGGBB", in upper case.
std::string ToHtmlRGB(Color color);

} // namespace quorin
