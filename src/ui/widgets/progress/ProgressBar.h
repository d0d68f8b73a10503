#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/scene/Node.h"

#include <cstdint>

namespace quorin {

class Text;

NAMED_ENUM(ProgressBarDirection, LeftToRight, RightToLeft)

/// The bar of a cooldown. Its value is the share that remains: as that falls, `LeftToRight` fills an
/// image and `RightToLeft` drains it.
class ProgressBar : public Component {
public:
    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValue(float value, std::string_view text);
    void SetActive(bool active) { GetNode().SetActive(active); }

    /// Counts down to a moment of trusted time, and then hides. `recycle` is the whole wait in seconds.
    void SetCountdownTime(std::int64_t endTimestamp, int recycle);

    ProgressBarDirection direction = ProgressBarDirection::LeftToRight;

private:
    FIELDS(m_MaskRectTran, m_TimeText, direction, m_Value)

    static constexpr std::int64_t kNoCountdown = -1;

    void OnBuilt() override;
    void OnUpdate() override;
    void RefreshCountdown();
    void UpdateImageFill();

    /// An image to fill, or else a cover that is narrowed by as much as the image would be filled.
    Ref<Node> m_MaskRectTran;
    OptionalRef<Text> m_TimeText;
    float m_Value = 0;
    float m_Width = 0;
    std::int64_t m_TimeStamp = kNoCountdown;
    std::int64_t m_MaxValue = 0;
};

} // namespace quorin
