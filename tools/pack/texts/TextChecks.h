#pragma once

#include <set>
#include <string>
#include <vector>

#include "pack/texts/TextSources.h"

namespace quorin {

class Font;

/// The numbers of "{0}" and "{1:F1}", and the marker for the player's name.
std::set<std::string> FindPlaceholders(const std::string& text);

/// Every tag such as `<Sprite=icon_coin/>` or `</color>`, sorted; line breaks and the name marker aside.
std::vector<std::string> FindTags(const std::string& text);

/// The first character of `text` that the font cannot draw, if any. Characters that are never drawn, like
/// line feeds and soft hyphens, are passed over.
std::optional<char32_t> FindMissingGlyph(const std::string& text, const Font& font);

/// Throws unless the text of one language has the placeholders and tags of the Chinese, and the font can draw
/// every character in it. The error names the file, the line and the language.
void CheckTranslation(const SourceText& text, std::size_t language, const Font& font);

} // namespace quorin
