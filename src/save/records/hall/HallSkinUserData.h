#pragma once

#include "save/files/BaseUserData.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace quorin {

struct HallSkinItem {
    FIELDS(ID, ExpirationTime, IsOff)

    bool IsWorn() const { return IsOff == 1; }

    std::string ID;
    /// Unix seconds, as text.
    std::string ExpirationTime;
    /// Despite its stored name, 1 while the hall wears the skin.
    int IsOff = 0;
};

/// The hall skins that were unlocked. Only the first of them is ever worn.
class HallSkinUserData final : public BaseUserData<HallSkinUserData> {
public:
    FIELDS(dataList)

    /// Unlocks or renews a skin, which is not worn yet, and saves.
    void SetBuySkin(const std::string& id, std::string expTime);
    /// True puts it on. Saves.
    void SetOnOff(std::string_view id, bool flag);
    /// Null without a skin, and once it has expired.
    HallSkinItem* GetBuySkin();
    /// Seconds until the skin expires: negative after that, and 0 without one.
    std::int64_t GetCDTimeRemain() const;

    std::deque<HallSkinItem> dataList;
};

} // namespace quorin
