#include "core/base/GameBase.h"

#include "engine/scene/Register.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(GameBase)

Vec3 GameBase::GetSyncDeepPos(Vec3 position) {
    constexpr float kWeightOfX = 0.001f;
    const Vec2 pixels = Vec2(position) * kPixelsPerUnit;
    return Vec3(pixels, pixels.y + pixels.x * kWeightOfX) / kPixelsPerUnit;
}

void GameBase::SyncDeep() {
    GetNode().SetPosition(GetSyncDeepPos(GetNode().GetPosition()));
}

void GameBase::SetPause(bool pause) {
    if (std::exchange(m_IsPause, pause) != pause)
        OnPauseToggle();
}

void GameBase::OnBuilt() {
    for (Ref<Node> node = GetNode(); node; node = node->GetParent()) {
        if (!std::ranges::all_of(node->GetAll<GameBase>(),
                                 [](const auto& base) { return base->AutoSyncPos; }))
            return;
    }
    SyncDeep();
}

} // namespace quorin
