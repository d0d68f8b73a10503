#pragma once

#include "ui/popups/PopBase.h"

#include <string>

namespace quorin {

class LotteryGame;

/// The prize wheel that follows an arcade game: eight prizes from the game's pool.
class Pop_VipGameLottery : public PopBase {
public:
    static constexpr int kSlots = 8;

    static Ref<Pop_VipGameLottery> Open();
    static Ref<Pop_VipGameLottery> OpenPop() { return Open(); }

    void GenerateItem(const std::string& GameID, int RemainFreeTimes);
    LotteryGame& GetLottery() const { return *Lottery_; }

private:
    FIELDS(Lottery_)

    Ref<LotteryGame> Lottery_;
};

} // namespace quorin
