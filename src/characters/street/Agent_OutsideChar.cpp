/*
 * Runs a passer-by in the street: his look, his walk and his answer to a flyer. SetID asks the
 * factory for a skin, which PutOnSkin receives through a callback, so the code allows for having
 * no skin or animator yet. Move drives a tween that calls Step for each new position. A tap goes
 * to OfferFlyer, which settles his answer in CurEmoji_ at once, while ThinkItOver pauses the walk
 * and shows that answer a second later. The owner follows along through the public callbacks.
 */
#include "characters/street/Agent_OutsideChar.h"

#include "characters/base/CharacterNode.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/street/OutsideController.h"
#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/audio/MAudioManager.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/input/SpriteButton.h"
#include "core/math/MathTools.h"
#include "economy/CenterMessages.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tweens.h"
#include "save/GameDataManager.h"
#include "ui/tools/DisplayObjectGroup.h"

namespace quorin {

REGISTER_COMPONENT(Agent_OutsideChar)

namespace {

/// In front of the street and its shops.
constexpr float kPavementDepth = -5;
/// Small enough to leave him there, and enough to put the lower of two passers-by in front.
constexpr float kDepthPerHeight = 0.01f;
constexpr float kThinkSeconds = 1;
constexpr float kEmojiGrowSeconds = 0.5f;
constexpr float kBounceStepSeconds = 0.1f;

} // namespace

void Agent_OutsideChar::OnEnable() {
    Button_->onClick.Add(this, &Agent_OutsideChar::OfferFlyer);
}

void Agent_OutsideChar::OnDisable() {
    // The button may already be gone when the node is torn down. Removing the handler here also
    // keeps a later OnEnable from adding it twice.
    if (Button_)
        Button_->onClick.RemoveAllOf(this);
}

void Agent_OutsideChar::OnDestroy() {
    GameBase::OnDestroy();
    ReleaseSkin();
}

void Agent_OutsideChar::SetID(const std::string& targetID) {
    SetID(targetID, {});
}

void Agent_OutsideChar::SetID(const std::string& targetID, const std::string& look) {
    const CustomerCfg* customer = GameDataManager::CustomerCfgs().FindConfig(targetID);
    // An unknown customer leaves the present look and answer as they were.
    if (!customer)
        return LogError("没有找到配置为{0}的顾客", targetID);
    // Nil marks him as not yet asked, so a new identity can be offered a flyer again.
    CurEmoji_ = Emoji::Nil;
    DiffEmoji_->Display(CurEmoji_);
    m_LookName = look.empty() ? customer->ItemPrefab : look;
    GameFactoryManager::CustomerFactory().SpawnSkinByCustomResConfig(m_LookName,
                                                                     {this, &Agent_OutsideChar::PutOnSkin});
}

void Agent_OutsideChar::PutOnSkin(Node& skin) {
    // Has to come before Instance_ is overwritten, or the old skin could no longer be handed back
    // to the factory.
    ReleaseSkin();
    skin.SetParent(m_SkinParent, Keep::Local);
    Instance_ = skin;
    Animator_ = skin.Get<Animator>();
}

void Agent_OutsideChar::ReleaseSkin() {
    // The factories may be gone before him when the game shuts down.
    if (GameFactoryManager::HasFactories())
        GameFactoryManager::CustomerFactory().UnSpawnSkin(Instance_);
}

void Agent_OutsideChar::Move(Vec3 from, Vec3 to, float movetime, Callback<> callback) {
    const bool isRightward = to.x > from.x;
    // Places him and turns him the right way at once, without waiting for the tween's first
    // update. Equal x values count as leftward.
    Step(from, isRightward);
    moveTween.Kill();
    moveTween = Tweens::Vector(*this, from, to, movetime,
                               {this, [this, isRightward](Vec3 position) { Step(position, isRightward); }})
                    .SetEase(Ease::Linear)
                    .OnComplete(std::move(callback));
}

void Agent_OutsideChar::Step(Vec3 position, bool isRightward) {
    if (Animator_) {
        Animator_->SetFloat("moveSpeed", 1);
        Animator_->SetFloat("velocityX", isRightward ? 1 : -1);
    }
    // The art faces left, so a walk to the right mirrors it with a scale of -1.
    GetNode().SetScale(Vec2(isRightward ? -1 : 1, 1));
    // The z passed in is ignored. At y = 2 the depth is -4.98 and at y = -1 it is -5.01, so the
    // lower one stands in front.
    GetNode().SetPosition(Vec3(Vec2(position), kPavementDepth + position.y * kDepthPerHeight));
}

void Agent_OutsideChar::OfferFlyer() {
    if (GameFactoryManager::CustomerFactory().IsCustomerQueueFull(true))
        return;
    onClick();
    Bounce();

    // Asked before his answer is settled: without flyers he stays at Nil, and a later tap can
    // still win him.
    if (OutsideController::Instance().GetFlyerCount() <= 0) {
        TellPlayer("Msg_NotEnoughPaper");
        return onOutOfFlyers();
    }
    // He has answered already, so a further tap costs no flyer and rolls no new chance.
    if (CurEmoji_ != Emoji::Nil)
        return;

    const auto percent = static_cast<float>(GameDataManager::GameSetting().OutsideCustomInterestingProb);
    // A setting of 30 gives a chance of 0.3. Only a smile uses up a flyer; a bored passer-by costs
    // nothing.
    CurEmoji_ = MathTools::Simulation(percent / 100) ? Emoji::Smile : Emoji::Boring;
    if (CurEmoji_ == Emoji::Smile)
        TakeFlyer();
    // ThinkItOver pauses and resumes the walk, so it needs one that is under way.
    if (moveTween.IsActive())
        StartRoutine(ThinkItOver());
}

void Agent_OutsideChar::Bounce() {
    // The flag is set only once there is a skin, so a tap before it arrives does not use up his
    // one bounce.
    if (!Instance_ || std::exchange(m_HasBounced, true))
        return;
    const Sequence bounce = Tweens::NewSequence(*Instance_);
    // The relative steps add up to 0, which brings him back to his own scale after 4 x 0.1 s.
    for (const float swell : {0.1f, -0.1f, 0.025f, -0.025f})
        bounce.Append(Tweens::Scale(*Instance_, swell, kBounceStepSeconds).SetRelative());
}

void Agent_OutsideChar::TakeFlyer() {
    OutsideController::Instance().ReleaseFlyer();
    Effect_->Play();
    interestingCallBack();
    MEventCentre::Broadcast(MEventType::OnGetOutCharSuc, OnGetOutCharSucArgs{});
}

Routine Agent_OutsideChar::ThinkItOver() {
    moveTween.Pause();
    if (Animator_) {
        Animator_->SetFloat("moveSpeed", 0);
        Animator_->Play(EnumName(CharacterAnimEnum::Idle));
    }
    co_await WaitSeconds(kThinkSeconds);

    // The next step of the walk starts his legs again.
    moveTween.Resume();
    const bool isInterested = CurEmoji_ == Emoji::Smile;
    MAudioManager::Instance().PlaySound(isInterested ? "SoundEffect_OutsideAccept"
                                                     : "SoundEffect_Refuse_NoGame");
    DiffEmoji_->Display(CurEmoji_);
    // Starts from nothing, so that the emoji pops up; OutBack overshoots full size a little before
    // it settles.
    DiffEmoji_->GetNode().SetScale(0);
    Tweens::Scale(DiffEmoji_->GetNode(), 1, kEmojiGrowSeconds).SetEase(Ease::OutBack);
    if (isInterested)
        moveEntrance();
}

} // namespace quorin
