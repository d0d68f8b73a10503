#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"

namespace quorin {

/// The node at a '/'-separated path, built as far as it is missing. The first name may be anywhere in the
/// scene.
Node& FindOrBuildSingletonNode(std::string_view path);

/// Base of a component that exists once. It lives at "[MonoSingelton]/" and its class name, unless the class
/// has a public `static constexpr std::string_view kPathInHierarchy`.
template <class T, class Base = Component>
class MonoSingleton : public Base {
public:
    /// Takes the one that is in the scene already, or else makes it. Main thread only.
    ///
    /// One that is destroyed other than by `Dispose()` is never made again. Its remains are returned
    /// instead, so that whatever dies after it at shutdown can still take its leave.
    static T& Instance() {
        std::shared_ptr<T>& instance = App::Get<Slot>().mInstance;
        if (!instance)
            FindOrCreate(instance);
        return *instance;
    }

    /// Destroys the node. The next `Instance()` makes a fresh one.
    virtual void Dispose() {
        if (!this->IsAlive())
            return;
        // Renamed and hidden, so that its successor neither adopts it nor moves in with it.
        Node& node = this->GetNode();
        node.SetName(node.GetName() + " (disposed)");
        node.SetActive(false);
        node.Destroy();
        App::Get<Slot>().mInstance.reset();
    }

protected:
    /// Runs once, after `OnCreate` and `OnEnable`.
    virtual void OnSingletonInit() {}

private:
    struct Slot {
        std::shared_ptr<T> mInstance;
    };

    static std::string PathInHierarchy() {
        if constexpr (requires { T::kPathInHierarchy; })
            return std::string(T::kPathInHierarchy);
        else
            return "[MonoSingelton]/" + TypeName<T>();
    }

    static void FindOrCreate(std::shared_ptr<T>& instance) {
        if (const Ref<T> placed = Scene::Instance().Find<T>()) {
            instance = std::shared_ptr<T>(placed->Pin(), placed.Get());
        } else {
            // Stored before it is attached, because its `OnCreate` may ask for it.
            instance.reset(new T());
            FindOrBuildSingletonNode(PathInHierarchy()).Attach(instance, ComponentType::Of<T>());
        }
        static_cast<MonoSingleton&>(*instance).OnSingletonInit();
    }
};

} // namespace quorin
