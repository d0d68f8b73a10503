#pragma once

#include <string>
#include <vector>

namespace quorin {

/// A test on the player's state, such as "needVIP 30".
class ICondition {
public:
    virtual ~ICondition() = default;

    /// A ConditionTypeEnum name. Empty, "null" and "nil" mean that there is nothing to test.
    virtual const std::string& GetConditionType() const = 0;
    virtual const std::vector<std::string>& GetConditionValues() const = 0;

    /// The first value, or an empty text without one.
    virtual std::string GetMainConditionValue() const {
        const auto& values = GetConditionValues();
        return values.empty() ? std::string() : values.front();
    }
};

} // namespace quorin
