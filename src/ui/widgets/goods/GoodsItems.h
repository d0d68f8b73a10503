#pragma once

#include "core/base/GameBase.h"
#include "economy/goods/Goods.h"

#include <optional>

namespace quorin {

class Button;
class Image;
class Text;
struct OnBagGoodsItemCountChangedArgs;

/// What a goods cell needs of the popup that describes goods.
class GoodsIntroduction {
public:
    virtual ~GoodsIntroduction() = default;
    virtual void SetID(const std::string& goodsID) = 0;
    virtual void SetUseButton(bool visible) = 0;
};

/// A frame with the icon and the count of some goods. A negative count is not shown.
class GoodsItems : public GameBase {
public:
    void SetGoods(const IGoods& goods, bool showByBigNum = false);
    const std::optional<DefaultGoods>& GetGoods() const { return m_Goods; }

    /// Opens the popup that describes the goods, without its button to use them.
    static void ShowIntroduce(const std::string& goodsID);
    /// The corner badge of a shop manager's shard; empty for an unknown rank.
    static std::string DebrisBadgeOf(int rank);

protected:
    virtual void SetIcon(const IGoods& goods);
    virtual void SetCountText(const IGoods& goods);

    OptionalRef<Text> m_Value;

private:
    FIELDS(m_BgImg, m_Icon, m_Value, m_DebrisIcon)

    Ref<Image> m_BgImg;
    OptionalRef<Image> m_Icon;
    OptionalRef<Image> m_DebrisIcon;
    bool m_showByBigNum = false;
    std::optional<DefaultGoods> m_Goods;
};

/// A cell that describes its goods when tapped.
class GoodsItems_Award : public GoodsItems {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FIELDS(m_Button)

    void OnClicked();

    Ref<Button> m_Button;
};

/// A cost: how many the player has, over how many it takes. It follows the bag while it is shown.
class GoodsItems_Consume : public GoodsItems_Award {
private:
    void OnEnable() override;
    void OnDisable() override;
    void SetCountText(const IGoods& goods) override;
    void OnBagChanged(const OnBagGoodsItemCountChangedArgs& change);
};

} // namespace quorin
