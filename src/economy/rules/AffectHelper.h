#pragma once

#include "config/rules/IAffect.h"
#include "config/rules/RuleEnums.h"
#include "core/text/Conversions.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

/// Adds up the effects of decorations, and puts them into words. A list is any range of `IAffect`s.
class AffectHelper {
public:
    template <std::ranges::range List>
    static float GetValueTotal(const List& affects, AffectTypeEnum needTypeEquals) {
        const std::string typeName = EnumName(needTypeEquals);
        float total = 0;
        for (const IAffect& affect : affects) {
            if (affect.GetAffectType() == typeName)
                total += ToFloat(affect.GetAffectValue());
        }
        return total;
    }

    /// The total over every decoration that the player owns, whether it is in use or not.
    static std::int64_t GetPurchasedAwardTotal(AffectTypeEnum affect);

    static std::string ConvertToString(const IAffect& affect);
    template <std::ranges::range List>
    static std::vector<std::string> ConvertToString(const List& affects) {
        std::vector<std::string> texts;
        for (const IAffect& affect : affects)
            texts.push_back(ConvertToString(affect));
        return texts;
    }
};

} // namespace quorin
