#pragma once

#include "economy/rules/DefaultConditioin.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quorin {

/// Tests conditions against the player's state, and puts them into words. A list is any range of
/// `ICondition`s, and holds when all of them do. A malformed condition is not met; nothing here throws.
class ConditionHelper {
public:
    /// Whether there is nothing to test: the type is empty, "null" or "nil". Such a condition is met.
    static bool IsConditionNull(const ICondition& condition);

    static bool IsMeetCondition(const ICondition& condition);
    static bool IsMeetCondition(ConditionTypeEnum conditionType, const std::string& conditionValue) {
        return IsMeetCondition(DefaultConditioin(conditionType, conditionValue));
    }
    static bool IsMeetCondition(const std::string& conditionType, const std::string& conditionValue) {
        return IsMeetCondition(DefaultConditioin(conditionType, conditionValue));
    }
    template <std::ranges::range List>
    static bool IsMeetCondition(const List& conditions) {
        return GetNotMeetCondition(conditions) == nullptr;
    }

    /// The first member of the list that is not met, or null.
    template <std::ranges::range List>
    static const ICondition* GetNotMeetCondition(const List& conditions [[clang::lifetimebound]]) {
        for (const ICondition& condition : conditions) {
            if (!IsMeetCondition(condition))
                return &condition;
        }
        return nullptr;
    }

    /// All the members that are not met.
    template <std::ranges::range List>
    static std::vector<DefaultConditioin> GetNotMeetConditions(const List& conditions) {
        std::vector<DefaultConditioin> notMeets = ToConditions(conditions);
        std::erase_if(notMeets, [](const ICondition& condition) { return IsMeetCondition(condition); });
        return notMeets;
    }

    /// What the player has to do, in his language.
    static std::string ConvertToString(const ICondition& condition);
    template <std::ranges::range List>
    static std::vector<std::string> ConvertToString(const List& conditions) {
        std::vector<std::string> texts;
        for (const ICondition& condition : conditions)
            texts.push_back(ConvertToString(condition));
        return texts;
    }
};

} // namespace quorin
