#pragma once

#include "engine/text/Paragraph.h"

namespace quorin {

/// The setting for a wrapped text in `box`: as given, or, where its last line would be a scrap (a quarter
/// of the longest line's glyphs or fewer, as one syllable alone below a Japanese line), narrowed to the
/// least width that keeps as many lines, so that the scrap takes words from the lines above.
Paragraph::Setting Balanced(const Paragraph& paragraph, const Rect& box, Paragraph::Setting setting);

} // namespace quorin
