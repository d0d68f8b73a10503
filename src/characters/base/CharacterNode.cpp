/*
 * Gives a character its id and its skin. LoadSkin asks the customer factory for a skin and hands
 * the result to ReplaceCharacterSkin, which swaps it in, and OnDestroy returns the last one to the
 * factory.
 */
#include "characters/base/CharacterNode.h"

#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "core/log/LLog.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace quorin {

void CharacterNode::SetID(const std::string& targetID) {
    ReadID_ = targetID;
    // Called after the id is stored, so the hook can read ReadID_.
    AfterReadID();
}

void CharacterNode::LoadSkin(const std::string& resName) {
    GameFactoryManager::CustomerFactory().SpawnSkinByCustomResConfig(
        resName, {this, [this](Node& skin) { ReplaceCharacterSkin(skin); }});
}

void CharacterNode::ReplaceCharacterSkin(const Ref<Node>& newSkin) {
    // Checked before the old skin is destroyed, so a failed load leaves the character as it was.
    if (!newSkin)
        return LLog::e(GetNode().GetName() + " 创建皮肤", "参数无效");
    if (m_RoleInstance)
        m_RoleInstance->Destroy();

    newSkin->SetParent(GetCharacterPrefabPlaceParent(), Keep::Local);
    m_RoleInstance = newSkin;
    RoleTransAnimator_ = newSkin->Get<Animator>();
    // The hook comes last, when the parent, m_RoleInstance and the animator all belong to the new
    // skin.
    OnReplacedSkin(*newSkin);
}

void CharacterNode::OnDestroy() {
    GameBase::OnDestroy();
    // The factories may already be gone when the character is destroyed, so they are asked for
    // only while they exist.
    if (GameFactoryManager::HasFactories())
        GameFactoryManager::CustomerFactory().UnSpawnSkin(m_RoleInstance);
}

} // namespace quorin
