#pragma once

#include "core/base/GameBase.h"
#include "economy/goods/Goods.h"
#include "save/records/hall/SerializeSceneObjectUserData.h"

#include <vector>

namespace quorin {

class SpriteButton;

NAMED_ENUM(DropAbleAwardType, Coins = 0, VIP = 1)

/// Port: the HUD's counters, to which collected goods fly.
class FlyTarget {
public:
    virtual ~FlyTarget() = default;
    /// `onArrive` runs when the flight ends, or at once if those goods have no counter on the screen.
    virtual void Fly(const std::string& goodsID, Node& flyer, Callback<> onArrive) = 0;
};

/// Port: the idle hint that points at coins which the player leaves lying.
class DropHint {
public:
    virtual ~DropHint() = default;
    virtual void OnDropPickedUp() = 0;
};

/// Port: the e-sports wing's match, which fills the screen while the hall goes on behind it.
class MobaMatchState {
public:
    virtual ~MobaMatchState() = default;
    virtual bool IsPlaying() const = 0;
};

/// Coins or members that lie on the floor until somebody collects or steals them.
class DropAwardNode : public GameBase, public ISerializeSceneObject {
public:
    static constexpr float PICK_ROUND_RANGE = 1;
    static constexpr const char* TYPE = "DropAward";

    /// Oldest first, with those that are picked but not gone yet. A copy, so it may be walked over frames.
    static std::vector<Ref<DropAwardNode>> AllInstance();
    static void SerializeAll();
    static void DeserializeAll();

    void Init(DropAbleAwardType type, const BaseGoods& award);
    /// Takes over the goods of another drop, which counts as picked from then on. Refused if the goods
    /// differ or this one no longer lies on the floor.
    bool AppendGoods(DropAwardNode& newAward);

    /// Collects it, together with the drops of the same goods around it.
    void PickUp();
    void FlyToUI(const Callback<>& callback);
    /// It is stolen: nobody can pick it, and it vanishes after `delay` seconds.
    void LoseDestroy(float delay);

    bool HasPicked() const { return m_State != State::Lying; }
    const BaseGoods& GetGoods() const { return goodsAward_; }
    DropAbleAwardType GetAwardType() const { return awardType_; }
    Ref<SpriteButton> GetClickButton() const { return ClickButton_; }

    std::string Hash() const override { return std::to_string(GetInstanceId()); }
    std::string Type() const override { return TYPE; }
    std::string GenericSerializeInfo() const override;

    /// It is the payment for a game, which the extra-coins benefit doubles.
    bool showTextEffectFlag = false;

private:
    FIELDS(ClickButton_)

    /// `Gone`: its goods were stolen, delivered or handed to another drop.
    enum class State { Lying, Flying, Gone };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { SyncDeep(); }
    void OnDisable() override;

    void SweepUpNeighbours();
    void ShowAmount() const;
    void Deliver();

    Ref<SpriteButton> ClickButton_;
    BaseGoods goodsAward_;
    DropAbleAwardType awardType_ = DropAbleAwardType::Coins;
    State m_State = State::Lying;
    Vec2 m_TakeOffPosition{0, 0};
};

} // namespace quorin
