/*
 * The forms of `SetProgress` differ in what the label says; those that take a maximum share
 * `SetProgress_` for the fill.
 */
#include "ui/widgets/progress/UIProgressBar.h"

#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(UIProgressBar)

void UIProgressBar::SetProgress(float cur, float max) {
    // The label gets the numbers as given, while the fill stops at full.
    SetProgress_(cur, max);
    if (SetText_)
        Write(FormatCount(cur, max));
}

void UIProgressBar::SetProgress2(float cur, float max) {
    SetProgress_(cur, max);
    if (SetText_)
        Write(SetText_(Cur_, Max_));
}

void UIProgressBar::SetProgress(float progress, std::string_view text) {
    // Goes straight to the image, so `InvertFill_` does not count here and `Cur_` and `Max_` keep
    // their old values.
    FillImage_->SetFill(progress);
    if (SetText_)
        Write(text);
}

void UIProgressBar::SetProgress(float cur, float max, std::string_view text) {
    SetProgress_(cur, max);
    Write(text);
}

void UIProgressBar::SetProgress_(float cur, float max) {
    // A maximum below 0 becomes 0, which keeps the bounds of the clamp in order.
    Max_ = std::max(max, 0.f);
    Cur_ = std::clamp(cur, 0.f, Max_);
    const float shown = InvertFill_ ? Max_ - Cur_ : Cur_;
    // Inverted, 3 of 10 fills 0.7. A maximum of 0 leaves the bar empty either way, and nothing is
    // divided by it.
    FillImage_->SetFill(Max_ > 0 ? shown / Max_ : 0);
}

std::string UIProgressBar::FormatCount(float current, float maximum) {
    return Format("{0}/{1}", SaturatingCast<std::int64_t>(current), SaturatingCast<std::int64_t>(maximum));
}

void UIProgressBar::Write(std::string_view text) {
    if (Text_)
        Text_->SetText(text);
}

} // namespace quorin
