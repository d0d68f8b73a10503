#pragma once

#include "core/base/GameBase.h"

namespace quorin {

class Image;
class Text;

/// A health bar of the tower dive, with "current/max" in whole points.
class TurretGameHPBar : public GameBase {
public:
    void SetAmount(float current, float max);

private:
    FIELDS(m_FillImage, m_Text)

    Ref<Image> m_FillImage;
    Ref<Text> m_Text;
};

} // namespace quorin
