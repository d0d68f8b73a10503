#pragma once

#include "core/base/GameBase.h"
#include "economy/goods/Goods.h"

#include <optional>
#include <string>

namespace quorin {

class GoodsItems;
class Text;
class UIButton;

/// One prize slot of a wheel, with the prize's picture, count and name: lit while the light passes over it,
/// marked once won. A tap describes its goods.
class LotteryItems : public GameBase {
public:
    /// Ignored without a prize.
    void SetAward(const std::optional<BaseGoods>& award);
    void SetFocus();
    void LoseFocus();
    void SetClaimed(bool isClaimed);

    const std::optional<BaseGoods>& Award() const { return Award_; }
    bool IsFocused() const { return IsFocused_; }
    bool IsClaimed() const { return IsClaimed_; }
    int Order() const { return Order_; }

private:
    FIELDS(ShowOnFocus_, ShowOnClaimed_, Order_, GoodsItems_, Name_, Button_)

    void OnEnable() override;
    void OnDisable() override;
    void OnClickButton() const;

    Ref<Node> ShowOnFocus_;
    Ref<Node> ShowOnClaimed_;
    /// Its place in the ring.
    int Order_ = 0;
    Ref<GoodsItems> GoodsItems_;
    /// The prize's name under its picture.
    Ref<Text> Name_;
    Ref<UIButton> Button_;

    std::optional<BaseGoods> Award_;
    bool IsFocused_ = false;
    bool IsClaimed_ = false;
    std::string ReadItemID_;
};

} // namespace quorin
