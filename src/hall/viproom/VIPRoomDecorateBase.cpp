/*
 * Carries seated guests across a change of the decoration's template. Before the change they are
 * parked under the template's parent and noted by slot index; afterwards each goes into the slot
 * of the same index in the new template. A short delay later the use animation is started again,
 * under the name that the new template gives.
 */
#include "hall/viproom/VIPRoomDecorateBase.h"

#include "config/hall/HallDecoratCfgs.h"
#include "core/timers/DelayCallAction.h"
#include "engine/scene/Register.h"
#include "hall/decorations/HallAndVIPRoom_DecPrefab.h"

namespace quorin {

REGISTER_COMPONENT(VIPRoomDecorateBase)

void VIPRoomDecorateBase::OnBeforeUpdatePrefab() {
    // Without a row the former time stays, which at first is the default of 20 seconds.
    if (const HallDecorateCfg* row = GetConfig())
        m_UseTime = static_cast<float>(row->UseTime);
    childDic.clear();
    const auto descriptor = FindPrefabDefine();
    if (!descriptor)
        return;
    // Out of the old template before it goes, at the end of this frame.
    for (int slot = 0; slot < static_cast<int>(descriptor->UsingSlots_.size()); ++slot) {
        const Ref<Node>& place = descriptor->UsingSlots_[slot];
        if (!place || place->GetChildren().empty())
            continue;
        const Ref<Node> guest = place->GetChildren().front();
        guest->SetParent(InstancePrefabParent(), Keep::World);
        childDic[slot] = guest;
    }
}

void VIPRoomDecorateBase::OnAfterUpdateConfig() {
    // The grid notices the obstacles of the new template by itself.
    const auto descriptor = FindPrefabDefine();
    if (!descriptor || childDic.empty())
        return;
    bool hasMoved = false;
    for (const auto& [slot, guest] : childDic) {
        // The new template may have fewer slots than the old one: with two slots, index 1 finds
        // its place, while index 2 is passed over rather than read beyond the end.
        if (!guest || slot >= static_cast<int>(descriptor->UsingSlots_.size()) ||
            !descriptor->UsingSlots_[slot])
            continue;
        guest->SetParent(*descriptor->UsingSlots_[slot], Keep::Local);
        guest->SetLocalPosition(Vec3(0));
        hasMoved = true;
    }
    childDic.clear();
    if (hasMoved) {
        constexpr float kSettleSeconds = 0.1f;
        DelayCallAction::Instance().DelayStart(kSettleSeconds, {this, &VIPRoomDecorateBase::ReplayUseAnim});
    }
}

void VIPRoomDecorateBase::ReplayUseAnim() {
    // Looked up again, because the template may have changed once more during the delay.
    if (const auto descriptor = FindPrefabDefine())
        PlayCustomerAnim(descriptor->UseDecActionName_);
}

} // namespace quorin
