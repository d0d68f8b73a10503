#pragma once

#include "engine/base/Format.h"
#include "engine/base/OrderedMap.h"
#include "save/files/BaseUserData.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace quorin {

/// Small flags and counters that need no record of their own. Despite the name, they are kept for good.
class TempUserData final : public BaseUserData<TempUserData> {
public:
    /// Saves at once.
    void Set(const std::string& key, std::string value);
    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Set(const std::string& key, Number value) {
        Set(key, Format("{}", value));
    }

    // Each gives the default when the key is absent or holds something else.
    std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;

private:
    FIELDS(datas)

    OrderedMap<std::string, std::string> datas;
};

} // namespace quorin
