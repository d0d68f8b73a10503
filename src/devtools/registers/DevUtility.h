#pragma once

#include "config/settings/GameSettings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// How the settings page writes a value for a tester and reads back what he typed.
class DevUtility {
public:
    static std::string GetFieldShowString(int value);
    static std::string GetFieldShowString(std::int64_t value);
    static std::string GetFieldShowString(float value);
    /// The items with a comma after each, then the trailing commas dropped (empty last items vanish).
    static std::string GetFieldShowString(const std::vector<std::string>& value);
    /// A prize's scale is written as its factor and its cap.
    static std::string GetFieldShowString(const GameSetting::PrizeScale& value);

    /// True when `converted` was set from `input`; a number must be the whole text.
    static bool GetFieldObject(int current, std::string_view input, int& converted);
    static bool GetFieldObject(std::int64_t current, std::string_view input, std::int64_t& converted);
    static bool GetFieldObject(float current, std::string_view input, float& converted);
    /// The input split at commas, taken only with as many items as the current list.
    static bool GetFieldObject(const std::vector<std::string>& current, std::string_view input,
                               std::vector<std::string>& converted);
    /// Two comma-separated numbers, the factor and the cap.
    static bool GetFieldObject(const GameSetting::PrizeScale& current, std::string_view input,
                               GameSetting::PrizeScale& converted);
};

} // namespace quorin
