#pragma once

#include "hall/decorations/BaseDecorateNode.h"
#include "hall/scene/BaseSceneNode.h"

#include <functional>
#include <vector>

namespace quorin {

class BaseUseableDecorateNode;
class CustomImageText;
class ParticleEmitter;
class Text;
class UIButton;

/// The VIP room, right of the hall. It stays locked behind its rope until the player's team has won the
/// provincial final and he pays to open it; then its bar and devices receive guests from the hall.
class VIPRoomSceneNode : public BaseSceneNode {
public:
    static constexpr const char* kProvincialFinal = "match_1003";

    /// Empty until the main view is loaded.
    static Ref<VIPRoomSceneNode> GetInstance();
    /// A bought device, other than the bar, that nobody has taken; drawn at random.
    static Ref<BaseUseableDecorateNode> GetUnUseDevice();
    /// The first slot, in the room's order, that is a T and passes the test.
    template <class T>
    static Ref<T> Find(const std::function<bool(const BaseDecorateNode&)>& where = {}) {
        const Ref<VIPRoomSceneNode> room = GetInstance();
        if (!room)
            return {};
        for (const Ref<BaseDecorateNode>& slot : room->VipRoomNodes_)
            if (slot && (!where || where(*slot)))
                if (const Ref<T> found = slot.As<T>())
                    return found;
        return {};
    }

    /// The sign's button, which stays greyed until the provincial cup is won.
    Ref<UIButton> UnlockButton() const { return UnlockButton_; }
    void UpdateUnlockNeeds();
    void Btn_UnlockESports();

    GameViewSceneType ViewType() const override { return GameViewSceneType::VIPRoom; }
    const std::vector<Ref<BaseDecorateNode>>& GetAllDecorateNode() const { return VipRoomNodes_; }

private:
    FIELDS(LockTrans_, _3DCanvas, UnlockButton_, UnlockNeedCoinText_, m_UnlockHint, m_PlayOnUnlock)

    void OnBuilt() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    std::vector<Ref<BaseDecorateNode>> VipRoomNodes_;
    /// The rope and the veil across the locked room.
    Ref<Node> LockTrans_;
    /// Carries the unlock button and its price.
    Ref<Node> _3DCanvas;
    Ref<UIButton> UnlockButton_;
    Ref<CustomImageText> UnlockNeedCoinText_;
    /// What opens the room, or that it may open now.
    Ref<Text> m_UnlockHint;
    Ref<ParticleEmitter> m_PlayOnUnlock;
};

} // namespace quorin
