#pragma once

#include "core/base/GameBase.h"
#include "core/enums/HallEnums.h"
#include "engine/scene/Node.h"
#include "hall/decorations/IUseableDec.h"

namespace quorin {

class CustomerNode;
class Hall_Desk;
class Hall_PC;
class Hall_PC_Site_Damaged;
class RandPoint;
struct HallDecorateCfg;

/// One of the two seats of a desk. It walks a customer over, sits him down, and wears out as he stands up.
class Hall_PC_Site : public GameBase, public IUseableDec {
public:
    /// The seat is taken from this call on. The result comes when the user has sat down.
    void UseDec(Ref<IDecUser> user, Callback<bool> useResult) override;
    bool GetIsUseableSiteNow() const override;
    Node& GetDecNode() const override { return GetNode(); }

    /// Sits a customer down without the walk.
    void PlaceUserOnPC(CustomerNode& cus);
    void FinishUse(IDecUser& user);
    /// Only the near seat's screen faces the player, so the far seat's calls do nothing.
    void SetTurnScreenLight(bool isON) const;

    Ref<IDecUser> GetUsingPerson() const { return m_UsingPerson; }
    /// Whether the user has sat down.
    bool IsPersonInSite() const { return personInSite_ && m_UsingPerson; }

    HallPCOrientationEnum GetOrientation() const { return m_Orientation; }
    Hall_PC& GetPC() const { return *m_PCNode; }
    Hall_PC_Site_Damaged& GetRepareDamage() const { return *m_Damage; }
    /// The row of the PC.
    const HallDecorateCfg* GetConfig() const;

    Vec3 GetArriveDecPosition() const { return m_ArrivePos->GetPosition(); }
    /// Where special customers stand.
    Vec3 GetIteractivePos() const;
    Vec2 GetReparingPos() const { return Vec2(m_ReparingPos->GetPosition()); }
    Vec2 GetDropCoinsPosition() const;

private:
    FIELDS(m_UseDecSlot, m_ArrivePos, m_ReparingPos, m_DeskNode, m_PCNode, m_DropCoinsPosition, m_Orientation,
           m_Damage, m_PCAccelAffect, m_InteractivePos)

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnUserArrived();
    void OnDamagedChanged(HallDecorateTypeEnum type, HallPCOrientationEnum orientation, bool isDamaged) const;
    void OnGameAccelChanged() const;
    void SetAccelAffect(bool visible) const;
    void CountUse() const;

    Ref<Node> m_UseDecSlot;
    Ref<Node> m_ArrivePos;
    Ref<Node> m_ReparingPos;
    OptionalRef<Node> m_InteractivePos;
    Ref<Hall_Desk> m_DeskNode;
    Ref<Hall_PC> m_PCNode;
    Ref<RandPoint> m_DropCoinsPosition;
    HallPCOrientationEnum m_Orientation = HallPCOrientationEnum::Bottom;
    Ref<Hall_PC_Site_Damaged> m_Damage;
    Ref<Node> m_PCAccelAffect;

    Ref<IDecUser> m_UsingPerson;
    bool personInSite_ = false;
    Ref<Node> m_CusOriParent;
};

} // namespace quorin
