/*
 * Converts between colours and their hexadecimal text and builds the tags used inside rich text.
 * The text arguments are put into the tags as they are, without escaping.
 */
#include "core/text/RichText.h"

#include "core/log/LLog.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <cmath>

namespace quorin {

Color ToColor(std::string_view html) {
    if (html.empty())
        return {};
    // The parser gets the digits with "#" in either case.
    const std::string withSign = Format(html.starts_with('#') ? "{0}" : "#{0}", html);
    return Color::Parse(withSign).value_or(Color::FromRgb(0, 0));
}

std::string ToSpriteText(std::string_view spriteName) {
    // A name that already holds a tag is only logged; it is still wrapped again.
    if (spriteName.find("<Sprite=") != std::string_view::npos)
        LLog::e("", "图文混排重复转换");
    return Format("<Sprite={0}/>", spriteName);
}

std::string SurroundWithRichTextColor(std::string_view text, Color color) {
    return SurroundWithRichTextColor(text, ToHtmlRGB(color));
}

std::string SurroundWithRichTextColor(std::string_view text, std::string_view html) {
    return Format("<Color=#{0}>{1}</Color>", html, text);
}

std::string ToHtmlRGB(Color color) {
    // Clamping keeps each channel to two digits. 0.5 becomes 127.5, is rounded to 128 and written
    // "80"; 1.2 becomes "FF".
    const auto toByte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b));
}

} // namespace quorin
