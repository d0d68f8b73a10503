/*
 * Holds a condition's type and values as its own strings, so it stays valid after the table entry
 * it was made from is gone. The shorter constructors all end in the one that takes a type and a
 * list.
 */
#pragma once

#include "config/rules/ICondition.h"
#include "config/rules/RuleEnums.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quorin {

/// A condition as a value.
class DefaultConditioin final : public ICondition {
public:
    DefaultConditioin(std::string type, std::vector<std::string> values)
        : ConditionType(std::move(type)), ConditionValue(std::move(values)) {}
    // A single value becomes a list of one, even when the string is empty.
    DefaultConditioin(std::string type, const std::string& value)
        : DefaultConditioin(std::move(type), std::vector{value}) {}
    DefaultConditioin(ConditionTypeEnum type, const std::string& value)
        : DefaultConditioin(EnumName(type), value) {}
    explicit DefaultConditioin(const ICondition& other)
        : DefaultConditioin(other.GetConditionType(), other.GetConditionValues()) {}

    const std::string& GetConditionType() const override { return ConditionType; }
    const std::vector<std::string>& GetConditionValues() const override { return ConditionValue; }

    std::string ConditionType;
    std::vector<std::string> ConditionValue;
};

/// A table's list of conditions, as a purchase takes it.
template <std::ranges::range List>
std::vector<DefaultConditioin> ToConditions(const List& conditions) {
    // The vector's iterator constructor builds each element directly, so the explicit constructor
    // from `ICondition` serves here.
    return {std::ranges::begin(conditions), std::ranges::end(conditions)};
}

} // namespace quorin
