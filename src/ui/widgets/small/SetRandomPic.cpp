/*
 * Draws one group of sprites at random and deals it out to the target images by position.
 */
#include "ui/widgets/small/SetRandomPic.h"

#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(SetRandomPic)

void SetRandomPic::NextRandomPic() {
    const std::vector<SpriteName> sprites = GetRandElement(picGroups).sprites;
    // Compared before the first image changes, so a mismatch leaves the old set whole.
    if (sprites.size() != targetImages.size()) {
        LLog::e("", "序列帧数量不匹配");
        return;
    }
    for (std::size_t i = 0; i < sprites.size(); ++i)
        targetImages[i]->SetSprite(sprites[i]);
}

} // namespace quorin
