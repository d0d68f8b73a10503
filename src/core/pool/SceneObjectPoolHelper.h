#pragma once

#include "core/pool/SimpleObjectPool.h"
#include "engine/scene/Node.h"

namespace quorin {

/// Pools scene objects made from the template named by the key. A waiting object is inactive and stays
/// where it was, so the caller places what it spawns.
class SceneObjectPoolHelper : public IObjectPoolHelper<Ref<Node>> {
public:
    /// New objects are made under this parent; none puts them at the top of the scene.
    explicit SceneObjectPoolHelper(Ref<Node> parent = {}) : m_Parent(std::move(parent)) {}

    Ref<Node> getInstance(const std::string& resName) override;
    void destroy(const Ref<Node>& instance) override;
    void resetBeforeSpawn(const Ref<Node>& instance) override;
    void disableBeforeUnspawn(const Ref<Node>& instance) override;

private:
    Ref<Node> m_Parent;
};

} // namespace quorin
