#pragma once

#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"

#include <string>
#include <vector>

namespace quorin {

/// The bounds of a random wait, as the tables give them: two texts.
class SecondsRange {
public:
    explicit SecondsRange(const std::vector<std::string>& bounds)
        : m_Min(ToFloat(bounds.at(0))), m_Max(ToFloat(bounds.at(1))) {}

    float Draw() const { return RandomRange(m_Min, m_Max); }

private:
    float m_Min;
    float m_Max;
};

} // namespace quorin
