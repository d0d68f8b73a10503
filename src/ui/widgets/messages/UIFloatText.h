#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace quorin {

class Animator;
class CustomImageText;

/// A message that pops up, drifts and fades by itself. Its box is as high as its words need.
class UIFloatText : public Component {
public:
    void Show(std::string_view text);
    /// Gone at once, as at the end of its fade.
    void Hide();
    /// Gone at once unless it came up in the last moment, as the answer to the tap that opens a popup does.
    void GiveWay();
    void SetText(std::string_view text);
    void SetTextScale(float scale);
    void SetHeight();

private:
    FIELDS(m_Text, Animator_, m_Border)

    void OnUpdate() override { SetHeight(); }

    Ref<CustomImageText> m_Text;
    Ref<Animator> Animator_;
    /// The height beyond that of the words.
    float m_Border = 40;
    std::int64_t m_ShownFrame = 0;
};

} // namespace quorin
