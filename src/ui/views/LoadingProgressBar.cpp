/*
 * Shows a loading value as the fill of an image, with a line of text if the bar has one.
 */
#include "ui/views/LoadingProgressBar.h"

#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(LoadingProgressBar)

void LoadingProgressBar::SetValue(float value) {
    // A value of 1.2 is stored and shown as 1.
    m_Value = std::clamp(value, 0.f, 1.f);
    m_MaskRectTran->SetFill(m_Value);
}

void LoadingProgressBar::SetValue(float value, std::string_view text) {
    SetValue(value);
    SetText(text);
}

void LoadingProgressBar::SetText(std::string_view text) {
    if (m_TimeText)
        m_TimeText->SetText(text);
}

void LoadingProgressBar::SetActive(bool active) {
    GetNode().SetActive(active);
}

} // namespace quorin
