#pragma once

#include "core/base/GameBase.h"
#include "economy/goods/Goods.h"

#include <optional>
#include <string>

namespace quorin {

class GoodsItems;
class UIButton;

/// One prize slot of a wheel: lit while the light passes over it, marked once won. A tap describes its goods.
class LotteryItems : public GameBase {
public:
    /// Ignored without a prize.
    void SetAward(const std::optional<BaseGoods>& award);
    void SetFocus();
    void LoseFocus();
    void SetClaimed(bool isClaimed);

    const std::optional<BaseGoods>& Award() const { return _Award; }
    bool IsFocused() const { return _IsFocused; }
    bool IsClaimed() const { return _IsClaimed; }
    int Order() const { return Order_; }

private:
    FIELDS(ShowOnFocus_, ShowOnClaimed_, Order_, GoodsItems_, Button_)

    void OnEnable() override;
    void OnDisable() override;
    void OnClickButton() const;

    Ref<Node> ShowOnFocus_;
    Ref<Node> ShowOnClaimed_;
    /// Its place in the ring.
    int Order_ = 0;
    Ref<GoodsItems> GoodsItems_;
    Ref<UIButton> Button_;

    std::optional<BaseGoods> _Award;
    bool _IsFocused = false;
    bool _IsClaimed = false;
    std::string _ReadItemID;
};

} // namespace quorin
