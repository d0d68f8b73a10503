#pragma once

#include "engine/scene/Component.h"

namespace quorin {

class Image;
class Text;

/// A bar that fills as something loads, with an optional line of text.
class LoadingProgressBar : public Component {
public:
    float Value() const { return m_Value; }
    /// From 0 to 1.
    void SetValue(float value);
    void SetValue(float value, std::string_view text);
    void SetText(std::string_view text);
    void SetActive(bool active);

private:
    FIELDS(m_MaskRectTran, m_TimeText, m_Value)

    void OnBuilt() override { SetValue(m_Value); }

    Ref<Image> m_MaskRectTran;
    OptionalRef<Text> m_TimeText;
    float m_Value = 0;
};

} // namespace quorin
