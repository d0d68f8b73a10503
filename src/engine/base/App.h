#pragma once

#include "engine/base/Log.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace quorin {

class Clock;

/// What the outside world gives to a run. Anything else (preferences, network) is bound with Provide.
struct AppSetup {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<LogSink> log;
    std::uint64_t seed = 0;
};

/// Owns every service, singleton and piece of class-wide state, and destroys them newest first.
/// One App exists at a time; a test builds a fresh one and starts from nothing.
class App {
public:
    explicit App(AppSetup setup);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    /// Destroys the scene's nodes first, while every service that they use still stands.
    ~App();

    static bool Exists() { return s_Current != nullptr; }
    static App& Current();

    /// The one T. It is built on first use, unless it is abstract or needs arguments: then it must
    /// have been provided. Safe on any thread.
    template <class T>
    static T& Get() {
        if (T* service = Find<T>())
            return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            const std::scoped_lock lock(Current().m_Mutex);
            T* service = Find<T>();
            return service ? *service : Provide<T>(std::make_shared<T>());
        } else {
            ThrowUnbound(typeid(T));
        }
    }

    /// The one T if it exists already. This is how a port is asked for.
    template <class T>
    static T* Find() {
        return s_Current ? static_cast<T*>(s_Current->m_Slots[SlotOf<T>()].load()) : nullptr;
    }

    /// Binds a service or a port. One that it replaces stays in memory until the App ends.
    template <class T>
    static T& Provide(std::type_identity_t<std::shared_ptr<T>> service) {
        T& result = *service;
        Current().Bind(SlotOf<T>(), std::move(service));
        return result;
    }

    /// Forgets the one T, so that the next Get builds another. Its memory stays until the App ends.
    template <class T>
    static void Remove() {
        Current().m_Slots[SlotOf<T>()] = nullptr;
    }

    /// True from the start of destruction: the time to let go of things, not to make new ones.
    static bool IsShuttingDown() { return !s_Current || s_Current->m_ShuttingDown; }

    /// A new instance id. Ids are never reused and all have ten digits, so none is a prefix of another.
    static int NextInstanceId() { return Current().m_NextInstanceId++; }

    bool WriteToSink(Severity severity, std::string_view line);
    /// Hears every line as well as the sink, from whichever thread writes it; null for none.
    void SetLogListener(std::shared_ptr<LogSink> listener);

private:
    static constexpr std::size_t kSlotCount = 1024;

    struct Service {
        std::size_t slot;
        std::shared_ptr<void> object;
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = ClaimSlot();
        return slot;
    }

    static std::size_t ClaimSlot();
    [[noreturn]] static void ThrowUnbound(const std::type_info& type);
    void Bind(std::size_t slot, std::shared_ptr<void> object);
    bool DestroyNewestService();

    static inline App* s_Current = nullptr;
    static inline std::atomic<std::size_t> s_ClaimedSlots = 0;

    std::array<std::atomic<void*>, kSlotCount> m_Slots{};
    std::vector<Service> m_Services;
    std::recursive_mutex m_Mutex;
    std::shared_ptr<LogSink> m_Log;
    std::shared_ptr<LogSink> m_LogListener;
    std::mutex m_LogMutex;
    std::atomic<int> m_NextInstanceId = 1'000'000'000;
    std::atomic<bool> m_ShuttingDown = false;
};

} // namespace quorin
