#pragma once

#include "config/rules/RuleEnums.h"
#include "core/base/Singleton.h"

#include <cstdint>

namespace quorin {

/// Port: the arcade games of the VIP room.
class VipGameState {
public:
    virtual ~VipGameState() = default;
    virtual bool IsRunning() const = 0;
};

/// What the player's decorations add up to, and the state of the hall that follows from them.
class HallDecController : public Singleton<HallDecController> {
public:
    /// Notes that the hall has been entered. That is never taken back.
    void SetHallEnable(bool isEnable) const;

    /// Over every decoration owned, in use or not.
    std::int64_t GetPurchasedAwardTotal(AffectTypeEnum affect) const;

    int GetCurrentBarCounterQueueCount() const;
    int GetBarCounterQueueCountMax() const;
    /// From this length of the counter's line on, publicity brings nobody in.
    int GetBarCounterIgnoreAutoCustomerWhenQueueCount() const;

    bool CheckCustomerWillChat() const;
    /// A beggar or a floor full of rubbish drives customers away, but only while the player can see to it.
    bool IsSmelly() const;
};

} // namespace quorin
