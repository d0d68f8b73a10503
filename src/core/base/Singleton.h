#pragma once

#include "engine/base/App.h"
#include "engine/base/Object.h"

namespace quorin {

/// Base of a service that exists once and belongs to the App: `class Shop : public Singleton<Shop>`.
/// A class that hides its constructor adds `friend Singleton;`.
template <class T>
class Singleton : public Object {
public:
    /// Builds the service on first use. Safe on any thread.
    static T& Instance() {
        if (!App::Find<T>())
            App::Get<Creation>();
        return *App::Find<T>();
    }

    /// The next `Instance()` builds a new service. References to this one stay valid.
    virtual void Dispose() {
        App::Remove<T>();
        App::Remove<Creation>();
    }

protected:
    /// Runs once, before the service is handed out: it must not call `Instance()`.
    virtual void OnSingletonInit() {}

private:
    /// The App builds this under its lock, which is what makes the creation happen only once.
    struct Creation {
        Creation() {
            const std::shared_ptr<T> service(new T());
            static_cast<Singleton&>(*service).OnSingletonInit();
            App::Provide<T>(service);
        }
    };
};

} // namespace quorin
