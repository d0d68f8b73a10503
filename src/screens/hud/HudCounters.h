#pragma once

#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/AssetName.h"
#include "screens/hud/FuncButton.h"

namespace quorin {

class Text;
struct OnBagGoodsItemCountChangedArgs;

/// Shows how much of a currency the player has, rolling to each new number. Goods fly to its icon; a tap does
/// nothing.
class HudCounter : public BaseFuncButton {
public:
    void OnClickButton() override {}
    Node& GetMoveTarget() const override { return *m_Icon; }
    /// A hidden counter is still the instance of its class.
    void ToggleVisible(bool isVisible) const { VisibleNode_->SetActive(isVisible); }

protected:
    virtual BagGoodsOperation GetGoods() const = 0;
    /// Plays the counter's burst of goods at `start`, and then flies them in.
    void Collect(const Ref<Node>& start, const Callback<>& callback);

    void OnEnable() override;
    void OnDisable() override;

private:
    FIELDS(m_Text, m_Icon, VisibleNode_, m_Abbreviates, m_FullDigits, m_CollectEffect, m_CollectSound)

    void Refresh();

    Ref<Text> m_Text;
    Ref<Node> m_Icon;
    Ref<Node> VisibleNode_;
    /// 1234 reads "1.2K".
    bool m_Abbreviates = false;
    /// Past this many digits a count reads short too, before it would shrink out of sight; 0 for none.
    int m_FullDigits = 0;
    TemplateName m_CollectEffect;
    SoundName m_CollectSound;

    /// The count that the label shows or is rolling to. The first one is shown without a roll.
    std::optional<std::int64_t> m_Synced;
    Tween m_Roll;
};

class FuncButton_Gold : public FuncButton<FuncButton_Gold, HudCounter> {
    BagGoodsOperation GetGoods() const override { return GoodsBagUtility::Coin(); }
};

class FuncButton_VIP : public FuncButton<FuncButton_VIP, HudCounter> {
    BagGoodsOperation GetGoods() const override { return GoodsBagUtility::VIP(); }
};

class FuncButton_VipGold : public FuncButton<FuncButton_VipGold, HudCounter> {
    BagGoodsOperation GetGoods() const override { return GoodsBagUtility::VipGold(); }
};

class FuncButton_Exp : public FuncButton<FuncButton_Exp, HudCounter> {
    BagGoodsOperation GetGoods() const override { return GoodsBagUtility::Exp(); }
};

class FuncButton_Diamond : public FuncButton<FuncButton_Diamond, HudCounter> {
public:
    void FlyDiamondToUI(const Ref<Node>& startTran, const Callback<>& callback = {}) {
        Collect(startTran, callback);
    }

private:
    BagGoodsOperation GetGoods() const override { return GoodsBagUtility::Diamond(); }
};

class FuncButton_Reputation : public FuncButton<FuncButton_Reputation, HudCounter> {
public:
    void FlyReputationToUI(const Ref<Node>& startTran, const Callback<>& callback = {}) {
        Collect(startTran, callback);
    }

private:
    BagGoodsOperation GetGoods() const override { return GoodsBagUtility::Reputation(); }
};

} // namespace quorin
