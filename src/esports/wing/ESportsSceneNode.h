#pragma once

#include "engine/base/Callback.h"
#include "hall/scene/BaseSceneNode.h"

namespace quorin {

class BaseESportsAreaNode;
class CustomImageText;
class ParticleEmitter;
class UIButton;

/// The e-sports wing, left of the hall: nine areas to build, the team at its PCs and the big screen. It stays
/// behind its lock until the player has the members and the coins to open it.
class ESportsSceneNode : public BaseSceneNode {
public:
    /// Empty while the main view is not loaded or has no wing.
    static Ref<ESportsSceneNode> GetInstance();

    /// What the unlock button does.
    void TryUnlockESports();
    GameViewSceneType ViewType() const override { return GameViewSceneType::ESports; }
    /// Null for `Nil`.
    Ref<BaseESportsAreaNode> GetArea(ESportsAreaTypeEnum type) const;

    Ref<BaseESportsAreaNode> TrophyArea_, SponsorArea_, SreenArea_, TacticArea_, ReactionArea_, CoachArea_,
        TeamMemberArea_, PTArea_, ReplayArea_;
    /// Set by tutorials; run whenever the wing takes the camera.
    Callback<> onFocus;

private:
    FIELDS(TrophyArea_, SponsorArea_, SreenArea_, TacticArea_, ReactionArea_, CoachArea_, TeamMemberArea_,
           PTArea_, ReplayArea_, LockTrans_, UnlockButton_, UnlockNeedCoinText_, UnlockNeedMembersText_,
           m_PlayOnUnlock)

    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus() override;
    void LoseFocust() override;
    void RefreshLock();
    /// What opening the wing takes, in the current language.
    void ShowUnlockNeeds();

    Ref<Node> LockTrans_;
    Ref<UIButton> UnlockButton_;
    Ref<CustomImageText> UnlockNeedCoinText_;
    Ref<CustomImageText> UnlockNeedMembersText_;
    Ref<ParticleEmitter> m_PlayOnUnlock;
};

} // namespace quorin
