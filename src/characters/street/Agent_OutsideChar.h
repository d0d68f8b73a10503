#pragma once

#include "core/base/GameBase.h"
#include "core/base/ISetData.h"
#include "engine/base/Geometry.h"
#include "engine/tween/Tween.h"

namespace quorin {

class Animator;
class DisplayObjectGroup;
class ParticleEmitter;
class SpriteButton;

NAMED_ENUM(PasserByEmoji, Nil = 0, Boring = 1, Smile = 2)

/// Someone who walks past the cafe, and can be offered a flyer once.
class Agent_OutsideChar : public GameBase, public ISetData {
public:
    using Emoji = PasserByEmoji;

    /// Takes the looks of that customer.
    void SetID(const std::string& targetID) override;
    /// Takes one look of that customer's: one of its few, never one that someone in sight wears.
    void SetID(const std::string& targetID, const std::string& look);
    const std::string& GetLookName() const { return m_LookName; }
    /// In the world, at an even pace.
    void Move(Vec3 from, Vec3 to, float movetime, Callback<> callback);
    /// Ends the walk where it is, without its callback.
    void StopMove() const { moveTween.Kill(); }
    /// The player's tap.
    void OfferFlyer();

    Emoji GetEmoji() const { return CurEmoji_; }

    /// Every tap, unless the line at the counter is full.
    Callback<> onClick;
    /// He has taken a flyer.
    Callback<> interestingCallBack;
    /// A second later: he has made up his mind to go in.
    Callback<> moveEntrance;
    /// The player has no flyer to give, and has been told so.
    Callback<> onOutOfFlyers;

private:
    FIELDS(m_SkinParent, DiffEmoji_, Button_, Effect_)

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PutOnSkin(Node& skin);
    void ReleaseSkin();
    void Step(Vec3 position, bool isRightward);
    void Bounce();
    void TakeFlyer();
    Routine ThinkItOver();

    Ref<Node> m_SkinParent;
    Ref<DisplayObjectGroup> DiffEmoji_;
    Ref<SpriteButton> Button_;
    Ref<ParticleEmitter> Effect_;

    Ref<Node> Instance_;
    std::string m_LookName;
    Ref<Animator> Animator_;
    Emoji CurEmoji_ = Emoji::Nil;
    Tween moveTween;
    bool m_HasBounced = false;
};

} // namespace quorin
