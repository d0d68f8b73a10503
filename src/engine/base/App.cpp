/*
 * Binds services to slots and ends them in reverse order. A slot holds a bare pointer for quick
 * lookup, while the list of services owns the objects. The constructor makes the App current
 * before it provides anything, because `Provide` and `Get` go through the current App. It stays
 * current until the last service is gone, so destructors can still look others up.
 */
#include "engine/base/App.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/TypeName.h"
#include "engine/scene/EffectSeeds.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace quorin {

App::App(AppSetup setup) : m_Log(std::move(setup.log)) {
    if (s_Current)
        throw std::logic_error("Another App is still running");
    s_Current = this;
    Provide<Clock>(setup.clock ? std::move(setup.clock) : std::make_shared<SteppedClock>());
    Provide<Random>(std::make_shared<Random>(setup.seed));
    Provide<EffectSeeds>(std::make_shared<EffectSeeds>(setup.seed));
    Get<Scene>();
}

App::~App() {
    m_ShuttingDown = true;
    Get<Scene>().Clear();
    // The list is checked afresh each time, so a service that a destructor brings to life is
    // destroyed too.
    while (DestroyNewestService()) {
    }
    s_Current = nullptr;
}

App& App::Current() {
    if (!s_Current)
        throw std::logic_error("No App is running");
    return *s_Current;
}

bool App::WriteToSink(Severity severity, std::string_view line) {
    const std::scoped_lock lock(m_LogMutex);
    if (m_LogListener)
        m_LogListener->Write(severity, line);
    if (!m_Log)
        return false;
    m_Log->Write(severity, line);
    return true;
}

void App::SetLogListener(std::shared_ptr<LogSink> listener) {
    const std::scoped_lock lock(m_LogMutex);
    m_LogListener = std::move(listener);
}

std::size_t App::ClaimSlot() {
    // The counter is shared by the whole process: a type keeps its slot from one App to the next.
    const std::size_t slot = s_ClaimedSlots++;
    if (slot >= kSlotCount)
        throw std::length_error("Too many kinds of service: raise App::kSlotCount");
    return slot;
}

void App::ThrowUnbound(const std::type_info& type) {
    throw std::logic_error(Format("Nothing provides {}", TypeName(type)));
}

void App::Bind(std::size_t slot, std::shared_ptr<void> object) {
    // `Get` may already hold this mutex when it provides a new service, hence a recursive one.
    const std::scoped_lock lock(m_Mutex);
    // An object replaced here keeps its entry in the list, and so its memory.
    m_Slots[slot] = object.get();
    m_Services.push_back({slot, std::move(object)});
}

bool App::DestroyNewestService() {
    std::unique_lock lock(m_Mutex);
    if (m_Services.empty())
        return false;
    Service service = std::move(m_Services.back());
    m_Services.pop_back();
    // A destructor may join a thread that still asks for services, this one included.
    lock.unlock();
    void* address = service.object.get();
    service.object.reset();
    // Cleared only if the slot still points to this object. When a second service has replaced a
    // first, destroying the second empties the slot, and the first then finds null and changes
    // nothing.
    m_Slots[service.slot].compare_exchange_strong(address, nullptr);
    return true;
}

} // namespace quorin
