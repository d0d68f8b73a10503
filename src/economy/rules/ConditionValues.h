#pragma once

#include "config/rules/ICondition.h"
#include "config/rules/RuleEnums.h"
#include "core/text/Conversions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

/// A condition's values by position. One that is missing reads as the empty text, or as 0.
class ConditionValues {
public:
    explicit ConditionValues(const ICondition& condition [[clang::lifetimebound]])
        : m_Values(condition.GetConditionValues()) {}

    const std::vector<std::string>& All() const { return m_Values; }
    std::size_t Count() const { return m_Values.size(); }
    std::string Text(std::size_t index) const { return index < Count() ? m_Values[index] : ""; }
    int Int(std::size_t index) const { return ToInt(Text(index)); }
    std::int64_t Long(std::size_t index) const { return ToLong(Text(index)); }
    /// Whether there are two values or more, and the number lies from the first to the second.
    bool Encloses(std::int64_t number) const {
        return Count() >= 2 && Long(0) <= number && number <= Long(1);
    }

private:
    const std::vector<std::string>& m_Values;
};

/// The type, written as its name or as its number.
inline std::optional<ConditionTypeEnum> ParseConditionType(const ICondition& condition) {
    const std::string& text = condition.GetConditionType();
    if (const auto named = ParseEnum<ConditionTypeEnum>(text))
        return named;
    return TryToLong(text) ? std::optional(static_cast<ConditionTypeEnum>(ToInt(text))) : std::nullopt;
}

} // namespace quorin
