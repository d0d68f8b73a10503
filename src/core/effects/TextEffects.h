#pragma once

#include "engine/base/Color.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string_view>

namespace quorin {

class Text;

/// Rolls a label from one whole number to another. Between equal numbers it is left alone.
Tween TweenTextNumber(Text& label, std::string_view from, std::string_view to, float scrollTime = 0.5f);

/// Rolls a label between two abbreviated numbers like "1.2K", and always ends on `to`. `count` is the
/// number that `to` stands for.
Tween TweenTextBigNumber(Text& label, std::int64_t count, std::string_view from, std::string_view to,
                         float scrollTime = 0.5f);

/// Reports `from` at once and then every step towards `to`, for as long as the label lives. The caller
/// writes the text.
Tween DoTextNumber(Text& label, std::int64_t from, std::int64_t to, const Callback<std::int64_t>& onUpdate,
                   float seconds = 1);

/// Shows a shop manager's name in the colour of his rank.
void SetShopManagerName(Text& label, std::string_view nameId, Color rankColor);

} // namespace quorin
