#pragma once

#include "config/rules/IAffect.h"
#include "config/rules/ICondition.h"
#include "config/schema/Rows.h"

namespace quorin {

/// A type and its values in a table: a condition or an effect, by the list that it stands in.
struct CfgCondition final : schema::CfgCondition, ICondition, IAffect {
    const std::string& GetConditionType() const override { return Type; }
    const std::vector<std::string>& GetConditionValues() const override { return Value; }
    const std::string& GetConditionDesID() const { return DesID; }

    const std::string& GetAffectType() const override { return Type; }
    std::string GetAffectValue() const override { return GetMainConditionValue(); }
    std::string GetAffectValue1_2() const override { return Value.size() == 2 ? Value[1] : "0"; }
    std::string GetAffectValue2() const override { return {}; }
};

} // namespace quorin
