/*
 * Turns a share from 0 to 1 into a filled image or a narrowed cover. A countdown feeds it the time
 * left over the whole wait at each update, until the time is up and the bar hides itself.
 */
#include "ui/widgets/progress/ProgressBar.h"

#include "core/text/Durations.h"
#include "core/time/TrustedTime.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(ProgressBar)

void ProgressBar::SetValue(float value) {
    m_Value = std::clamp(value, 0.f, 1.f);
    UpdateImageFill();
}

void ProgressBar::SetValue(float value, std::string_view text) {
    SetValue(value);
    if (m_TimeText)
        m_TimeText->SetText(text);
}

void ProgressBar::SetCountdownTime(std::int64_t endTimestamp, int recycle) {
    // Without server time the call changes nothing, and a countdown already set stays.
    if (!Tools::IsGetServerTime())
        return;
    m_TimeStamp = endTimestamp;
    // At least 1, since it divides the time left.
    m_MaxValue = std::max(recycle, 1);
    RefreshCountdown();
}

void ProgressBar::OnBuilt() {
    // The full width is taken before the first fill, as a cover's width is reckoned from it.
    m_Width = GetNode().GetSize().x;
    SetValue(m_Value);
}

void ProgressBar::OnUpdate() {
    if (m_TimeStamp != kNoCountdown && Tools::IsGetServerTime())
        RefreshCountdown();
}

void ProgressBar::RefreshCountdown() {
    const std::int64_t remaining = m_TimeStamp - Tools::GetNowTimeStamp();
    if (remaining > 0)
        SetValue(static_cast<float>(remaining) / static_cast<float>(m_MaxValue),
                 ToClock(static_cast<std::int64_t>(remaining), false));
    else
        m_TimeStamp = kNoCountdown;
    SetActive(remaining > 0);
}

void ProgressBar::UpdateImageFill() {
    // With 15 of 60 seconds left, `LeftToRight` fills an image to 0.75, or leaves a cover a
    // quarter of the width.
    const float fill = direction == ProgressBarDirection::LeftToRight ? 1 - m_Value : m_Value;
    if (const Ref<Image> image = m_MaskRectTran->Get<Image>())
        image->SetFill(fill);
    else
        m_MaskRectTran->SetSize({m_Width * (1 - fill), m_MaskRectTran->GetSize().y});
}

} // namespace quorin
