#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace quorin {

/// A stretch of text in one style. What is unset comes from the label.
struct StyledRun {
    /// Byte offsets in `StyledText::plain`.
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<Color> color;
    std::optional<float> size;
    /// If set, the run is this sprite, and its text is one placeholder character.
    std::optional<std::string> picture;
};

struct StyledText {
    std::string plain;
    /// In order, without gaps, none empty.
    std::vector<StyledRun> runs;
};

/// Reads `<color=#ff8800>`, `<color=red>` and `<size=24>` and their closing tags, in any letter case.
/// The two kinds open and close independently of each other. `<Sprite=icon_coin/>` is a picture that stands
/// in the line like a letter. Any other `<...>` is ordinary text.
StyledText ParseMarkup(std::string_view text);

/// The text as one run, tags and all.
StyledText WithoutMarkup(std::string_view text);

} // namespace quorin
