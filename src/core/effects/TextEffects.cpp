#include "core/effects/TextEffects.h"

#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "core/text/Conversions.h"
#include "core/text/RichText.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace quorin {
namespace {

constexpr std::int64_t kSmallestAbbreviated = 1000;

bool IsPartOfUnit(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

std::string KeepOnly(std::string_view text, bool (*isWanted)(char)) {
    std::string kept;
    std::ranges::copy_if(text, std::back_inserter(kept), isWanted);
    return kept;
}

} // namespace

Tween TweenTextNumber(Text& label, std::string_view from, std::string_view to, float scrollTime) {
    if (ToLong(from) == ToLong(to))
        return Tweens::Delay(label);
    const auto show = [&label](std::int64_t value) { label.SetText(std::to_string(value)); };
    return Tweens::Integer(label, ToLong(from), ToLong(to), scrollTime, {&label, show});
}

Tween TweenTextBigNumber(Text& label, std::int64_t count, std::string_view from, std::string_view to,
                         float scrollTime) {
    // Both are read back in the player's language, whose decimal mark may be a comma.
    const float first = ToFloat(PlainDecimal(from));
    const float last = ToFloat(PlainDecimal(to));
    if (first == last) {
        // The unit may still differ, and `to` may be a view of the label's own text.
        label.SetText(std::string(to));
        return Tweens::Delay(label);
    }
    // The tween runs over the share done, which unlike the number ends on an exact value.
    // The unit is that of the plain form, "K" for "1,2 Tsd.", and is shown with the language's words.
    const auto show = [=, &label, unit = KeepOnly(BigNumTool::GetValue(std::to_string(count)), IsPartOfUnit),
                       finalText = std::string(to)](float done) {
        const float value = std::lerp(first, last, done);
        if (done >= 1)
            label.SetText(finalText);
        else if (count >= kSmallestAbbreviated)
            label.SetText(ShownBigNumber(fmt::format("{:.1f}{}", value, unit)));
        else
            label.SetText(ShownBigNumber(fmt::format("{}{}", SaturatingCast<std::int64_t>(value), unit)));
    };
    return Tweens::Float(label, 0, 1, scrollTime, {&label, show});
}

Tween DoTextNumber(Text& label, std::int64_t from, std::int64_t to, const Callback<std::int64_t>& onUpdate,
                   float seconds) {
    onUpdate(from);
    return Tweens::Integer(label, from, to, seconds, onUpdate);
}

void SetShopManagerName(Text& label, std::string_view nameId, Color rankColor) {
    label.SetText(Format("<Color=#{0}>{1}</color>", ToHtmlRGB(rankColor), ToLanguage(nameId)));
}

} // namespace quorin
