#pragma once

#include "core/base/GameBase.h"

namespace quorin {

class Image;
class Text;

/// The bush game's time bar: the whole seconds left as mm:ss, over a fill that runs down smoothly.
class GrassGameHPBar : public GameBase {
public:
    void SetAmount(float current, float max);

private:
    FIELDS(m_FillImage, m_Text)

    Ref<Image> m_FillImage;
    Ref<Text> m_Text;
};

} // namespace quorin
