#include "core/audio/MAudioPlayer.h"

#include "core/audio/MAudioManager.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(MAudioPlayer)
REGISTER_ACTION(MAudioPlayer, PlaySound)

void MAudioPlayer::PlaySound() {
    if (m_PlaySoundFlag && m_PlayOnlyOnceOnEnale)
        return;
    m_PlaySoundFlag = true;
    MAudioManager::Instance().PlaySound(m_ClipName.name);
}

} // namespace quorin
