/*
 * Runs a prize draw in which a light circles the unclaimed slots and stops on the one that is won.
 * SetAwards fills the slots, a click pays with a free turn or goes through an ad, and both ways
 * meet in SpinToRandomSlot. StartLottery then drives MoveFocus by tween, and OnComplete claims the
 * slot, refreshes the buttons and grants the prize. RemainLotteryItemsList_ holds the unclaimed
 * slots, and spin indexes count within it, not within LotteryItems_.
 */
#include "minigames/vip/LotteryGame.h"

#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/SubbranchFactory.h"
#include "config/settings/GameSettings.h"
#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "minigames/vip/LotteryItems.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/vip/VipGameLotteryGetItemUserData.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/messages/UIFloatText.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(LotteryGame)

void LotteryGame::OnEnable() {
    StartLottery_->onClick.Add(this, &LotteryGame::OnClickLottery);
}

void LotteryGame::OnDisable() {
    StartLottery_->onClick.Remove(this, &LotteryGame::OnClickLottery);
}

// A wrong number of awards is logged but not fatal: extra awards are ignored and slots without one
// are left empty, though they still take part in the draw. A negative RemainFreeTimes takes the
// number from the settings, while 0 really means none.
void LotteryGame::SetAwards(const std::vector<std::optional<BaseGoods>>& awards, int RemainFreeTimes) {
    if (awards.size() != LotteryItems_.size())
        LLog::e("", Format("AllNight Lottery Awards 数量不匹配，想设置的数量={0},实际需要的数量{1}",
                           awards.size(), LotteryItems_.size()));
    RemainLotteryItemsList_.clear();
    for (std::size_t i = 0; i < LotteryItems_.size(); ++i) {
        const Ref<LotteryItems>& slot = LotteryItems_[i];
        slot->SetAward(i < awards.size() ? awards[i] : std::nullopt);
        RemainLotteryItemsList_.push_back(slot);
        slot->LoseFocus();
        slot->SetClaimed(false);
    }
    RemainFreeTimes_ =
        RemainFreeTimes >= 0 ? RemainFreeTimes : GameDataManager::GameSetting().AllNightLotteryFreeTimes;
    UpdateUI();
}

void LotteryGame::UpdateUI() {
    ToggleBottom(true);
    LotteryFreeTimesText_->SetText(
        Format(ToLanguage("UI_Lottery_FreeTimesRemain_Format1"), RemainFreeTimes_));
    const bool isFree = RemainFreeTimes_ > 0;
    if (isFree)
        StartLottery_->SetNormalText("UI_Pop_Lottery_Button");
    else
        StartLottery_->SetRewardText("UI_Pop_Lottery_AdsButton");
    // The free spins must be spent before the player may leave.
    PopCloseBtn_->SetActive(!isFree);
    // Overrides the ToggleBottom call above: once every slot is claimed, the start button stays
    // hidden.
    StartLottery_->GetNode().SetActive(!RemainLotteryItemsList_.empty());
}

void LotteryGame::ToggleBottom(bool visible) {
    StartLottery_->GetNode().SetActive(visible);
    LotteryFreeTimesText_->GetNode().SetActive(visible);
}

// A free turn is used up before the spin starts. On the ad path the spin is handed over as the
// callback and RemainFreeTimes_ is not touched.
void LotteryGame::OnClickLottery() {
    if (IsLotterying_)
        return;
    ToggleBottom(true);
    if (RemainFreeTimes_ > 0) {
        --RemainFreeTimes_;
        SpinToRandomSlot();
        return;
    }
    AdsPlayManager::Reward().Play({this, &LotteryGame::SpinToRandomSlot}, "Ads_Reward_RepeatDraw");
}

// The winning slot is drawn before the light moves; the spin only plays out a result already
// fixed.
void LotteryGame::SpinToRandomSlot() {
    StartLottery(static_cast<int>(RandomIndex(RemainLotteryItemsList_.size())), kSpinSeconds, kSpinTurns);
}

// LastFocus_ is moved to the first unclaimed slot before the spin, so MoveFocus switches off
// lights among the remaining slots only. An index out of range is logged and clamped.
void LotteryGame::StartLottery(int focusAtIndex, float duration, int loopCircle) {
    if (RemainLotteryItemsList_.size() > 1)
        MAudioManager::Instance().PlaySound("SoundEffect_MiniGames_Lottery");
    ToggleBottom(false);
    if (IsLotterying_)
        return;
    IsLotterying_ = true;
    if (LotteryItems_.empty() || RemainLotteryItemsList_.empty()) {
        LLog::e("", "LotteryItems未初始化");
        IsLotterying_ = false;
        return;
    }
    const int remaining = static_cast<int>(RemainLotteryItemsList_.size());
    if (focusAtIndex < 0 || focusAtIndex >= remaining) {
        LLog::e("", Format("转盘 focusAtIndex ={0},参数错误", focusAtIndex));
        focusAtIndex = std::clamp(focusAtIndex, 0, remaining - 1);
    }
    // The light of the last prize stays where it is.
    LastFocus_ = RemainLotteryItemsList_.front();
    PopCloseBtn_->SetActive(false);
    // With one slot left there is nothing to circle; LastFocus_ already points at it, so
    // OnComplete can claim it directly.
    if (remaining == 1) {
        OnComplete();
        return;
    }
    // Full rounds plus the target make the last step land on the drawn slot: 6 slots left, target
    // 2 and 3 rounds give 20 steps, and 20 % 6 is 2.
    const std::int64_t steps = focusAtIndex + static_cast<std::int64_t>(loopCircle) * remaining;
    m_Spin = Tweens::Integer(*this, 0, steps, std::max(duration, 1.0f), {this, &LotteryGame::MoveFocus})
                 .SetEase(AnimCurve_)
                 .OnComplete({this, &LotteryGame::OnComplete});
}

// The tween may report the same step again, so a slot already lit is left alone. At step 0 the
// next slot equals LastFocus_ but is not lit yet, which is why IsFocused is asked too.
void LotteryGame::MoveFocus(std::int64_t step) {
    const Ref<LotteryItems> next =
        RemainLotteryItemsList_[static_cast<std::size_t>(step) % RemainLotteryItemsList_.size()];
    if (next == LastFocus_ && next->IsFocused())
        return;
    if (LastFocus_)
        LastFocus_->LoseFocus();
    next->SetFocus();
    LastFocus_ = next;
}

// Whatever slot LastFocus_ holds is the winner. It leaves the remaining list before UpdateUI runs,
// because the start button depends on that list.
void LotteryGame::OnComplete() {
    IsLotterying_ = false;
    const Ref<LotteryItems> won = LastFocus_;
    won->SetFocus();
    won->SetClaimed(true);
    std::erase(RemainLotteryItemsList_, won);
    UpdateUI();
    const std::optional<BaseGoods>& award = won->Award();
    // A slot without goods is still claimed and uses up the turn, but nothing is granted or
    // recorded.
    if (!award || award->goodsID.empty())
        return;
    const GrantedAwards granted =
        GameFactoryManager::SubbranchFactory().Grant({DefaultGoods(award->goodsID, award->Count())}, true);
    // The prize by its name, then its picture and count.
    if (PrizeToast_)
        granted.Show([toast = PrizeToast_, name = award->GetGoodsName()](const std::string& message) {
            toast->Show(name.empty() ? message : name + "  " + message);
        });
    else
        granted.Show();
    GameDataManager::VipGameLotteryGetItemUserData().AddAlreadyNum(award->goodsID,
                                                                   static_cast<int>(award->Count()));
}

} // namespace quorin
