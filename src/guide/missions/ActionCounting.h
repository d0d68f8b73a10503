#pragma once

#include "config/rules/RuleEnums.h"
#include "core/events/MEventCentre.h"
#include "guide/missions/ActionCounter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorin {

/// Ties a counter to the events of its action. The listeners outlive this object, so they capture values and
/// the counter, which owns them, but never `this`.
class ActionCounting {
public:
    ActionCounting(ActionCounter& counter, const std::vector<std::string>& values)
        : m_Counter(&counter), m_Target(values.front()), m_HasTwoValues(values.size() == 2) {}

    /// What the row counts: an id, a level or a number, as its action reads it.
    const std::string& Target() const { return m_Target; }
    /// True for achievements and daily missions, the only goals that can name an arcade game or a set.
    bool HasTwoValues() const { return m_HasTwoValues; }
    /// For a listener to capture.
    ActionCounter* Counter() const { return m_Counter; }

    template <class... Record>
    void CountEach(MEventType event) const {
        Listen(event, [counter = m_Counter](const Record&...) { counter->AdProgress(1); });
    }

    template <class... Record, class Test>
    void CountEachIf(MEventType event, Test test) const {
        Listen(event, [counter = m_Counter, test](const Record&... record) {
            if (test(record...))
                counter->AdProgress(1);
        });
    }

    /// For a state that the player may have reached before the counting began.
    template <class... Record, class Test>
    void CountWhileTrue(MEventType event, Test test) const {
        CountOnceIf(test());
        CountEachIf<Record...>(event, [test](const Record&...) { return test(); });
    }

    template <class Record>
    void SumValues(MEventType event) const {
        Listen(event, [counter = m_Counter](const Record& record) { counter->AdProgress(record.Value); });
    }

    /// Progress is the target's level, not the number of purchases.
    template <class Record>
    void FollowLevel(MEventType event, std::string Record::* id,
                     std::optional<int> (*levelOf)(const std::string&)) const {
        const auto update = [counter = m_Counter, target = m_Target, levelOf] {
            if (const std::optional<int> level = levelOf(target))
                counter->SetProgress(*level);
        };
        update();
        Listen(event, [update, id, target = m_Target](const Record& record) {
            if (record.*id == target)
                update();
        });
    }

    template <class Handler>
    void Listen(MEventType event, Handler handler) const {
        MEventCentre::AddListener(event, m_Counter, std::move(handler));
    }

    void CountOnceIf(bool isReached) const {
        if (isReached)
            m_Counter->AdProgress(1);
    }

    /// What the bag gains of one goods.
    void SumGains(std::string goodsID) const;

private:
    ActionCounter* m_Counter;
    std::string m_Target;
    bool m_HasTwoValues;
};

/// Where each action's counting enters itself, beside the rest of what the cafe or a wing does for its
/// missions, so that a new action edits no central list. Filled before main, with
/// `REGISTER_MISSION_COUNT(SoldCoffee, [](const ActionCounting& count) { ... })`; a count that returns
/// false says that the row names nothing it can count.
class MissionCounts {
public:
    using Count = bool (*)(const ActionCounting&);

    /// A lambda without captures, returning nothing or whether it counts. A second count for the same
    /// action replaces the first.
    template <class Lambda>
    static bool Register(ActionConditionTypeEnum action, Lambda) {
        static_assert(std::is_empty_v<Lambda>, "a count keeps no state");
        return Add(action, [](const ActionCounting& counting) {
            if constexpr (std::is_void_v<std::invoke_result_t<Lambda, const ActionCounting&>>) {
                Lambda{}(counting);
                return true;
            } else {
                return static_cast<bool>(Lambda{}(counting));
            }
        });
    }
    /// Null while nothing counts the action.
    static Count Find(ActionConditionTypeEnum action);

private:
    static bool Add(ActionConditionTypeEnum action, Count count);
};

} // namespace quorin

#define REGISTER_MISSION_COUNT(Action, ...)                                                                  \
    [[maybe_unused]] static const bool kMissionCount##Action =                                               \
        ::quorin::MissionCounts::Register(::quorin::ActionConditionTypeEnum::Action, __VA_ARGS__);
