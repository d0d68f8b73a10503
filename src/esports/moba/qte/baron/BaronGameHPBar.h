#pragma once

#include "core/base/GameBase.h"

namespace quorin {

class Image;
class Text;

/// The baron's health: the fill, a red trail that fades where a big hit took health, and the mark of the
/// smite.
class BaronGameHPBar : public GameBase {
public:
    /// A change larger than this shows the trail.
    static constexpr float kTrailStep = 0.1f;
    static constexpr float kTrailFadeSeconds = 2;

    void Init();
    /// Amounts in hundredths of a percent: 10000 of 10000 at full health.
    void UpdateAmount(int current, int max);
    /// Puts the smite's mark at that share of the bar.
    void SetSmiteMark(float fraction);

private:
    FIELDS(m_FillImage, m_FillImage_2, m_Text, m_SmiteMark)

    Ref<Image> m_FillImage;
    /// The damage trail.
    Ref<Image> m_FillImage_2;
    Ref<Text> m_Text;
    Ref<Node> m_SmiteMark;
    float m_LastSyncValue = 1;
};

} // namespace quorin
