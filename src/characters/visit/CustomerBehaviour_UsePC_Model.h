#pragma once

#include "engine/base/Object.h"
#include "save/models/PcComponentBuff.h"

#include <cstdint>
#include <string>

namespace quorin {

struct CustomerCfg;
struct HallDecorateCfg;

/// The wish of a customer at a PC, and what a round of that game takes and pays. Others' wishes bear on a new
/// one for as long as their models live.
class CustomerBehaviour_UsePC_Model : public Object {
public:
    /// Makes the wish. Only so many may want games that the cafe lacks; the rest make do with one that it
    /// has.
    explicit CustomerBehaviour_UsePC_Model(const CustomerCfg& customer);

    /// Empty if the cafe has nothing for him to make do with.
    const std::string& GetGameID() const { return curHopeGameID_; }
    /// In the player's language.
    std::string GetGameName() const;
    bool IsGameOwned() const;

    /// Seconds for one round on that PC.
    float GetPlayTime(const HallDecorateCfg& pc, PcComponentBuff hardware) const;
    /// Coins for one round, as things stand now.
    std::int64_t GetPayment() const;

private:
    std::string curHopeGameID_;
};

} // namespace quorin
