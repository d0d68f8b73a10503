#include "core/events/EventCenter.h"

#include "engine/base/App.h"

#include <map>
#include <vector>

namespace quorin {
namespace {

/// A removed listener is only emptied, so that a send that is under way keeps its place in the list.
struct NamedEvents {
    std::map<std::string, std::vector<Callback<const std::any&>>> notifyDic;
    int sendsUnderWay = 0;
};

class SendScope {
public:
    explicit SendScope(NamedEvents& events) : m_Events(events) { ++m_Events.sendsUnderWay; }
    SendScope(const SendScope&) = delete;
    SendScope& operator=(const SendScope&) = delete;
    ~SendScope() { --m_Events.sendsUnderWay; }

private:
    NamedEvents& m_Events;
};

} // namespace

void EventCenter::Add(const Name& name, Action action) {
    auto& events = App::Get<NamedEvents>();
    std::vector<Action>& actions = events.notifyDic[name.text];
    if (events.sendsUnderWay == 0)
        std::erase_if(actions, [](const Action& other) { return !other; });
    actions.push_back(std::move(action));
}

void EventCenter::Clear(const Name& name) {
    for (Action& action : App::Get<NamedEvents>().notifyDic[name.text])
        action = nullptr;
}

void EventCenter::RemoveEvent(const Object* target) {
    for (auto& [name, actions] : App::Get<NamedEvents>().notifyDic) {
        for (Action& action : actions) {
            if (action.GetOwner() == target)
                action = nullptr;
        }
    }
}

std::size_t EventCenter::ListenerCount() {
    std::size_t count = 0;
    for (const auto& [name, actions] : App::Get<NamedEvents>().notifyDic)
        count += actions.size();
    return count;
}

void EventCenter::SendEvent(const Name& name, const std::any& payload) {
    auto& events = App::Get<NamedEvents>();
    const std::vector<Action>& actions = events.notifyDic[name.text];
    const SendScope sending(events);
    // By index and on a copy of each entry, because a listener may grow the list.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const Action action = actions[i];
        action(payload);
    }
}

} // namespace quorin
