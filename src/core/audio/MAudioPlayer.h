#pragma once

#include "engine/base/AssetName.h"
#include "engine/scene/Component.h"

namespace quorin {

/// Plays an effect whenever its node is shown. Buttons and clips may call `PlaySound` too.
class MAudioPlayer : public Component {
public:
    void PlaySound();

private:
    FIELDS(m_ClipName, m_PlayOnlyOnceOnEnale)

    void OnEnable() override { PlaySound(); }
    void OnDisable() override { m_PlaySoundFlag = false; }

    SoundName m_ClipName;
    bool m_PlayOnlyOnceOnEnale = true;
    bool m_PlaySoundFlag = false;
};

} // namespace quorin
