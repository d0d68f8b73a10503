#pragma once

#include "core/base/GameBase.h"
#include "economy/goods/Goods.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

namespace quorin {

class LotteryItems;
class PreinstallButton;
class Text;
class UIFloatText;

/// A ring of prize slots. Each spin runs a light round the slots not yet won and pays the one it stops on;
/// the free spins come first, and each further one costs an advert.
class LotteryGame : public GameBase {
public:
    static constexpr float kSpinSeconds = 5;
    static constexpr int kSpinTurns = 15;

    void SetAwards(const std::vector<std::optional<BaseGoods>>& awards, int RemainFreeTimes);
    void OnClickLottery();
    void StartLottery(int focusAtIndex, float duration, int loopCircle);

    bool IsLotterying() const { return IsLotterying_; }
    int RemainFreeTimes() const { return RemainFreeTimes_; }
    const std::vector<Ref<LotteryItems>>& Slots() const { return LotteryItems_; }

private:
    FIELDS(LotteryItems_, AnimCurve_, StartLottery_, LotteryFreeTimesText_, PopCloseBtn_, PrizeToast_)

    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();
    void ToggleBottom(bool visible);
    void SpinToRandomSlot();
    void MoveFocus(std::int64_t step);
    void OnComplete();

    std::vector<Ref<LotteryItems>> LotteryItems_;
    Ease AnimCurve_ = Ease::OutCubic;
    Ref<PreinstallButton> StartLottery_;
    Ref<Text> LotteryFreeTimesText_;
    Ref<Node> PopCloseBtn_;
    /// Tells each prize won clear of the slots; without it the prize is told in the middle of the screen.
    Ref<UIFloatText> PrizeToast_;

    Ref<LotteryItems> LastFocus_;
    bool IsLotterying_ = false;
    int RemainFreeTimes_ = 0;
    std::vector<Ref<LotteryItems>> RemainLotteryItemsList_;
    Tween m_Spin;
};

} // namespace quorin
