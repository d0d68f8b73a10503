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

    Ref<BaseESportsAreaNode> _TrophyArea, _SponsorArea, _SreenArea, _TacticArea, _ReactionArea, _CoachArea,
        _TeamMemberArea, _PTArea, _ReplayArea;
    /// Set by tutorials; run whenever the wing takes the camera.
    Callback<> onFocus;

private:
    FIELDS(_TrophyArea, _SponsorArea, _SreenArea, _TacticArea, _ReactionArea, _CoachArea, _TeamMemberArea,
           _PTArea, _ReplayArea, _LockTrans, _UnlockButton, _UnlockNeedCoinText, _UnlockNeedMembersText,
           m_PlayOnUnlock)

    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus() override;
    void LoseFocust() override;
    void RefreshLock();
    /// What opening the wing takes, in the current language.
    void ShowUnlockNeeds();

    Ref<Node> _LockTrans;
    Ref<UIButton> _UnlockButton;
    Ref<CustomImageText> _UnlockNeedCoinText;
    Ref<CustomImageText> _UnlockNeedMembersText;
    Ref<ParticleEmitter> m_PlayOnUnlock;
};

} // namespace quorin
