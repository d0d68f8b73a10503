#pragma once

#include "engine/base/Callback.h"
#include "engine/data/Fields.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

class Node;
struct ComponentType;
struct DrawParts;

/// A piece of behaviour on a node. It runs while it is enabled and its node is active in the tree.
/// To be used in templates or cloned, a class needs REGISTER_COMPONENT (engine/scene/Register.h).
class Component : public Object {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Throws once the component is destroyed.
    Node& GetNode() const;
    int GetInstanceId() const { return m_InstanceId; }
    const ComponentType& GetType() const { return *m_Type; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_Running; }

    /// Takes this component off its node at the end of the frame. GetNode().Destroy() takes the node.
    void Remove();
    void RemoveNow();

    /// Runs the first step at once. The routine ends when this component's node is deactivated or
    /// destroyed; on an inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // The engine's calls. Override them privately; an exception from one is logged.

    /// After a template or clone has set all fields, even if the node is inactive.
    virtual void OnBuilt() {}
    /// When the node is active for the first time.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first OnEnable and before the first per-frame call.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// At the very end of the frame, when its picture is settled.
    virtual void OnPostRender() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}
    /// For the components that bear on drawing and taps.
    virtual void Enlist(DrawParts&) {}

protected:
    /// Before a part that clips may key is read or changed: strikes the pose that the node is owed.
    void SettlePose() const;

private:
    friend class Node;
    friend class Scene;

    void Call(void (Component::*hook)());
    /// Makes the lifecycle calls that a change of activity asks for.
    void Refresh();
    void Finish();

    Node* m_Node = nullptr;
    const ComponentType* m_Type = nullptr;
    std::vector<RoutineHandle> m_Routines;
    int m_InstanceId;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Scheduled = false;
    bool m_Finishing = false;
};

/// What the engine knows about one class of components.
struct ComponentType {
    const std::type_info& id;
    /// Which per-frame calls the class overrides. The others are never made.
    bool fixedUpdate, update, lateUpdate, postRender;

    template <std::derived_from<Component> T>
    static const ComponentType& Of() {
        using Inherited = void (Component::*)();
        static const ComponentType type{typeid(T), !requires {{&T::OnFixedUpdate} -> std::same_as<Inherited>;
    }
    , !requires {
        { &T::OnUpdate } -> std::same_as<Inherited>;
    }, !requires {
        { &T::OnLateUpdate } -> std::same_as<Inherited>;
    }, !requires {
        { &T::OnPostRender } -> std::same_as<Inherited>;
    }
};
return type;
} // namespace quorin
}
;

} // namespace quorin
