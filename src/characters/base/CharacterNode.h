#pragma once

#include "core/base/GameBase.h"
#include "core/base/ISetData.h"
#include "core/enums/HallEnums.h"

#include <string>

namespace quorin {

class Animator;

/// Base of everyone who stands in the cafe: an id from a table, and the skin that the table names.
class CharacterNode : public GameBase, public ISetData {
public:
    void SetID(const std::string& targetID) override;
    const std::string& GetID() const { return ReadID_; }

    /// Both are empty until the skin has arrived.
    Ref<Node> RoleModelTrans() const { return m_RoleInstance; }
    Ref<Animator> RoleTransAnimator() const { return RoleTransAnimator_; }

    void ReplaceCharacterSkin(const Ref<Node>& newSkin);

protected:
    /// Reads the character's row, and as a rule calls `LoadSkin`.
    virtual void AfterReadID() = 0;
    virtual Node& GetCharacterPrefabPlaceParent() const { return GetNode(); }
    virtual void OnReplacedSkin(Node& /*newSkin*/) {}

    /// Puts on the skin of that name: at once if its bundle is loaded, or else when it is.
    void LoadSkin(const std::string& resName);

    /// An override calls it.
    void OnDestroy() override;

    std::string ReadID_;
    Ref<Animator> RoleTransAnimator_;
    Ref<Node> m_RoleInstance;
};

} // namespace quorin
