/*
 * Shows one decoration and carries out its purchase or its use. InitData picks the decoration, and
 * UpdateItem then redraws everything from the config row and from State_, which it reads anew from
 * the save. Both ways to buy, with the player's own coins or with the help of an advert, meet in
 * OnBought, which redraws again. Events refresh the popup while it is open, and subclasses supply
 * the effect lines and the materials.
 */
#include "screens/purchase/BuyFitmentPopup.h"

#include "config/hall/HallDecoratCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/redpoint/RedPointManager.h"
#include "economy/operations/HallDecPurchaseOperation.h"
#include "economy/operations/UseHallDecOperation.h"
#include "economy/rules/AwardHelper.h"
#include "economy/rules/ConditionHelper.h"
#include "economy/rules/ConsumeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "screens/deliveries/UIDeliverInfo.h"
#include "screens/menu/HallDecElement.h"
#include "screens/purchase/InfoBoards.h"
#include "screens/purchase/Prices.h"
#include "ui/root/GuideState.h"
#include "ui/root/UIManager.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"

#include <utility>

namespace quorin {

REGISTER_COMPONENT(BuyFitmentPopup)

void BuyFitmentPopup::InitData(const std::string& targetID, const Ref<HallDecElement>& clickFrom) {
    ReadID_ = targetID;
    m_ClickFrom = clickFrom;
    Config_ = GameDataManager::HallDecoratCfgs().FindConfig(targetID);
    DeliverText_->SetID(targetID);
    HalldecInfoBorad_->SetID(targetID);
    UpdateItem();
}

void BuyFitmentPopup::UpdateItem() {
    // An ID without a row is only logged; the return keeps the lines below from reading through a
    // null Config_.
    if (!Config_) {
        LLog::e("", "Stack pop Null Data");
        return;
    }
    AffectDes_->SetClearTexts();
    AffectDes_->SetText(GetHallDecAffectDescrition());
    // Read before the buttons, the delivery trace and UpdateButton, which all go by it. A change
    // in the save shows up here only after another UpdateItem.
    State_ = GameDataManager::HallDecorationUserData().CheckState(ReadID_);
    ButtonFieldDiff_->Display(State_);
    ShowMaterials(*Config_);
    DeliverText_->UpdateItem();
    DeliverText_->ToggleTrace(State_ == HallDecStateEnum::Deliver);
    UpdateButton();
}

UIDescriptionLinesInfo BuyFitmentPopup::DescribeUnlock(const HallDecorateCfg& decoration) {
    if (decoration.Unlocks.empty())
        return {};
    using enum UIDescriptionLineStyle;
    // The text names the first condition, but the style judges the whole list: if the first is met
    // and the second is not, the first one's text appears in the style for unmet conditions.
    return {ConditionHelper::ConvertToString(decoration.Unlocks.front()),
            ConditionHelper::IsMeetCondition(decoration.Unlocks) ? Style_Default : Style_NotMeetCondition};
}

void BuyFitmentPopup::OnCreate() {
    PurchaseButton_->onClick.Add(this, &BuyFitmentPopup::Btn_OnClick);
    AdsPurchaseButton_->onClick.Add(this, &BuyFitmentPopup::Btn_OnRewardClick_BuyFitment);
    UseButton_->onClick.Add(this, &BuyFitmentPopup::UseDec);

    // The listeners are added on creation and not on opening, so events also arrive while the
    // popup is hidden. A delivery matters only if it is that of the decoration shown.
    MEventCentre::AddListener(MEventType::OnDeliverComplete, this, [this](const OnDeliverCompleteArgs& args) {
        if (IsOpen() && args.ID == ReadID_)
            UpdateItem();
    });
    // The cafe goes on earning behind the popup.
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              [this](const OnBagGoodsItemCountChangedArgs&) {
                                  // Config_ is still null before the first InitData and after an
                                  // ID without a row, and UpdateButton reads through it.
                                  if (IsOpen() && Config_)
                                      UpdateButton();
                              });
}

void BuyFitmentPopup::Opened() {
    HideGuideHint();
    AdsPlayManager::Banner().ShowBanner_H5();
}

void BuyFitmentPopup::Closed() {
    // The popup is only hidden, and a celebration left in it would fall on over the next piece shown.
    for (const Ref<Node>& confetti : m_Celebration->GetChildren())
        confetti->Destroy();
    RedPointManager::Instance().SetRedPointActive(RedPointGroup::DeliverComplete, ReadID_, false);
    // Emptied as it is taken, so the popup does not hold on to the card and a later opening
    // without one refreshes nothing.
    if (const Ref<HallDecElement> card = std::exchange(m_ClickFrom, {}))
        card->UpdateItem();
    AdsPlayManager::Banner().HideBanner_H5();
}

BuyFitmentPopup::Lines BuyFitmentPopup::GetHallDecAffectDescrition() {
    Lines lines;
    // The line names only the first award, although OnBought hands the whole list to AwardHelper.
    // It must come first, as a subclass may count the lines already there.
    if (!Config_->BuyAwards.empty())
        lines.push_back({AwardHelper::ConvertToString(Config_->BuyAwards.front())});
    DescribeEffects(*Config_, lines);
    return lines;
}

void BuyFitmentPopup::UpdateButton() {
    UseButton_->SetNormalText("UI_PopBuyFitment_Button_Use");
    if (State_ != HallDecStateEnum::NeedBuy)
        return;

    // A decoration without BuyConsumes is priced at 0 coins and so takes the coin branch. There, a
    // VideoFixCoin of 80 is passed on as a rate of 0.8.
    const DefaultGoods price = GetMainPrice(*Config_);
    if (price.goodsID == GoodsIDs::kCoin) {
        PurchaseButton_->SetPriceWithFix_Coin(price.Count(), "购买", ToTopUpRate(Config_->VideoFixCoin),
                                              {this, &BuyFitmentPopup::SetNeedCoinCallback});
    } else {
        PurchaseButton_->SetPrice(price.Count(), "购买", price.GetIconResName());
        // An advert makes up for coins only. The call also hides the advert button that a
        // decoration priced in coins may have left visible in this same popup.
        SetNeedCoinCallback(false);
    }
}

void BuyFitmentPopup::SetNeedCoinCallback(bool isAllowFixCoin) {
    // Coins from an advert would not be enough if another cost or a purchase condition were still
    // unmet, so the button appears only when both checks pass.
    const bool lacksOnlyCoins =
        ConsumeHelper::CheckConsume(ToGoods(Config_->GetNoHasGoodsGoldConsumes())) &&
        ConditionHelper::IsMeetCondition(HallDecPurchaseOperation(ReadID_).GetPurchaseCondition());
    AdsPurchaseButton_->GetNode().SetActive(isAllowFixCoin && lacksOnlyCoins);
    AdsPurchaseButton_->SetRewardText("UI_Common_VideoFixCoin");
    if (isAllowFixCoin)
        AdsPlayManager::Banner().HideBanner_H5();
}

void BuyFitmentPopup::Btn_OnClick() {
    if (State_ != HallDecStateEnum::NeedBuy || !HallDecPurchaseOperation(ReadID_).Purchase())
        return;
    EventCenter::SendEvent("BuyHallItem", ReadID_);
    // First, so that the news that a PC has no desk to stand on replaces it.
    UIManager::ShowMessageCenter("Msg_Purchase_Suc");
    OnBought();
}

void BuyFitmentPopup::Btn_OnRewardClick_BuyFitment() {
    if (State_ != HallDecStateEnum::NeedBuy)
        return;
    const auto buy = [this] {
        // Runs when the reward arrives, not at the tap. The purchase can still fail then, and in
        // that case nothing is put in place, awarded or celebrated.
        if (HallDecPurchaseOperation(ReadID_).PurchaseWithAllCoins())
            OnBought();
    };
    AdsPlayManager::Reward().Play({this, buy}, "Ads_Reward_HallDec_Purchase");
}

void BuyFitmentPopup::OnBought() {
    // The result is ignored: the purchase stands even if the decoration can't be put in its place.
    // The redraw follows the use and the awards, so that it shows the state they leave behind.
    UseHallDecOperation(ReadID_).Use();
    AwardHelper::GetAwardsByConfig(Config_->BuyAwards);
    UpdateItem();
    MAudioManager::Instance().PlaySound("SoundEffect_Purchase");
    App::Get<Assets>().GetTemplate("Confetti").Instantiate(m_Celebration);
}

void BuyFitmentPopup::UseDec() {
    // If the decoration can't be put in place, the popup stays open.
    if (State_ == HallDecStateEnum::HasBuy && UseHallDecOperation(ReadID_).Use())
        Close();
}

} // namespace quorin
