#pragma once

#include "core/base/GameBase.h"
#include "core/base/ISetData.h"
#include "core/enums/HallEnums.h"
#include "engine/scene/Node.h"

#include <string>

namespace quorin {

class HallAndVIPRoom_DecPrefab;
struct HallDecorateCfg;
struct OnUseDecoratSucArgs;

/// A slot for one kind of furniture. It shows the decoration that the player has put in use there.
class BaseDecorateNode : public GameBase, public ISetData {
public:
    void SetID(const std::string& targetID) override;
    /// Shows the same decoration again, after the hall skin has changed.
    void UpdateSkinPrefab();

    /// Empty while the slot is.
    const std::string& ReadID() const { return ReadID_; }
    const HallDecorateCfg* GetConfig() const { return m_Config; }
    Ref<Node> InstancePrefab() const { return InstancePrefab_; }
    Node& InstancePrefabParent() const { return InstancePrefabParent_ ? *InstancePrefabParent_ : GetNode(); }
    Ref<HallAndVIPRoom_DecPrefab> FindPrefabDefine() const;
    bool IsPurchased() const { return static_cast<bool>(InstancePrefab_); }

    HallDecorateTypeEnum cultivateType = HallDecorateTypeEnum::Null;
    /// True while a guest has taken this device of the VIP room.
    bool IsPersonUse = false;

protected:
    /// The row is known, and the old instance still stands.
    virtual void OnBeforeUpdatePrefab() {}
    virtual void OnAfterUpdateConfig() {}

    // An override of any of these calls it.
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    FIELDS(cultivateType, InstancePrefabParent_)

    void OnUseDecorat(const OnUseDecoratSucArgs& args);
    void UpdatePrefab();
    Ref<Node> FindStaffWorkPos() const;

    /// The slot's own node unless set.
    OptionalRef<Node> InstancePrefabParent_;
    Ref<Node> InstancePrefab_;
    std::string ReadID_;
    std::string m_PrefabName;
    const HallDecorateCfg* m_Config = nullptr;
};

/// A slot that only shows its decoration.
class HallSimpleDecorateNode : public BaseDecorateNode {};

class HallEntranceNode : public BaseDecorateNode {
public:
    Vec3 GetEnterPosition() const { return EnterPosition_->GetPosition(); }

private:
    FIELDS(EnterPosition_)

    Ref<Node> EnterPosition_;
};

} // namespace quorin
