#pragma once

#include "core/enums/HallEnums.h"
#include "ui/popups/StackPopBase.h"
#include "ui/widgets/text/UIDescriptionLines.h"

#include <string>
#include <vector>

namespace quorin {

class HallDecElement;
class HalldecInfoBorad;
class PreinstallButton;
class UIDeliverInfo;
struct HallDecorateCfg;

/// Shows a decoration, and offers the step that its state allows: to buy it, to hurry its delivery or to put
/// it in its place. `BuyFitmentFactory` opens the kind that suits a decoration.
class BuyFitmentPopup : public StackPopBase {
public:
    /// The card that was tapped, if any, is refreshed when the popup closes.
    void InitData(const std::string& targetID, const Ref<HallDecElement>& clickFrom);
    void UpdateItem();

    const std::string& GetReadID() const { return ReadID_; }
    HallDecStateEnum GetState() const { return State_; }
    PreinstallButton& GetPurchaseButton() const { return *PurchaseButton_; }
    PreinstallButton& GetUseButton() const { return *UseButton_; }
    UIDeliverInfo& GetDeliverText() const { return *DeliverText_; }

protected:
    using Lines = std::vector<UIDescriptionLinesInfo>;

    /// Adds what the decoration does and needs, below the line for its award.
    virtual void DescribeEffects(const HallDecorateCfg& decoration, Lines& lines) = 0;
    virtual void ShowMaterials(const HallDecorateCfg&) {}
    /// The line for the first condition of the purchase; its text is empty without one.
    static UIDescriptionLinesInfo DescribeUnlock(const HallDecorateCfg& decoration);

private:
    FIELDS(HalldecInfoBorad_, ButtonFieldDiff_, AffectDes_, PurchaseButton_, AdsPurchaseButton_, UseButton_,
           DeliverText_, m_Celebration)

    void OnCreate() override;
    void Opened() override;
    void Closed() override;

    Lines GetHallDecAffectDescrition();
    void UpdateButton();
    void SetNeedCoinCallback(bool isAllowFixCoin);
    void Btn_OnClick();
    void Btn_OnRewardClick_BuyFitment();
    void OnBought();
    void UseDec();

    Ref<HalldecInfoBorad> HalldecInfoBorad_;
    /// The buttons of each `HallDecStateEnum`.
    Ref<DisplayObjectGroup> ButtonFieldDiff_;
    Ref<UIDescriptionLines> AffectDes_;
    Ref<PreinstallButton> PurchaseButton_;
    Ref<PreinstallButton> AdsPurchaseButton_;
    Ref<PreinstallButton> UseButton_;
    Ref<UIDeliverInfo> DeliverText_;
    /// Where the confetti of a purchase bursts.
    Ref<Node> m_Celebration;

    std::string ReadID_;
    const HallDecorateCfg* Config_ = nullptr;
    HallDecStateEnum State_ = HallDecStateEnum::Null;
    Ref<HallDecElement> m_ClickFrom;
};

} // namespace quorin
