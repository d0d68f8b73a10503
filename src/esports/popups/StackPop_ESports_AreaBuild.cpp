/*
 * Runs the popup that buys an area's next step, with coins or with an advert that makes up for
 * missing ones. `SetAreaType` stores the area, and `Refresh` passes it to the boards, sets the
 * buttons and fits the page's height. Both purchase paths create an
 * `ESportsAreaLevelUpPurchaseOperation` at the time of buying and, on success, reach
 * `AfterLevelUp` for the sound, the redraw and the animation. If the operation reports that the
 * area is replaced, the popup closes together with the team page beneath it. A change in the bag's
 * counts sets the buttons again.
 */
#include "esports/popups/StackPop_ESports_AreaBuild.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/events/MEventCentre.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "esports/operations/ESportsAreaLevelUpPurchaseOperation.h"
#include "esports/operations/ESportsControllers.h"
#include "esports/popups/ESportsAreaBoards.h"
#include "platform/ads/AdsPlayManager.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(StackPop_ESports_AreaBuild)

Ref<StackPop_ESports_AreaBuild> StackPop_ESports_AreaBuild::Open(ESportsAreaTypeEnum areaType) {
    const auto popup = StackPopManager::Instance().Open<StackPop_ESports_AreaBuild>(
        StackPopEnum::StackPop_ESports_AreaBuild);
    if (popup)
        popup->SetAreaType(areaType);
    return popup;
}

void StackPop_ESports_AreaBuild::SetAreaType(ESportsAreaTypeEnum areaType) {
    m_AreaType = areaType;
    Refresh();
}

void StackPop_ESports_AreaBuild::Refresh() {
    const ESportsAreaDataGroup area(m_AreaType);
    ESportsAreaLevelUpInfoBorad_->SetAreaType(m_AreaType);
    ESportsAreaTopicBorad_->SetAreaType(m_AreaType, area);
    ESportsAreaConditionInfoBorad_->SetAreaType(m_AreaType);
    ESportsAreaConsumeInfoBorad_->SetAreaType(m_AreaType);
    // The boards know their area by now, but for an area that is not enabled the buttons and the
    // page size stay as they were.
    if (!area.IsEnable())
        return;
    ESportsAreaLevelUpInfoBorad_->UpdateItem();
    ESportsAreaConditionInfoBorad_->UpdateItem();
    // Must run before the size is worked out below, which depends on whether the cost board's node
    // is active.
    ESportsAreaConsumeInfoBorad_->UpdateItem();
    SetButtons();
    // The cost of a state change takes the lower part of the page; without it the page is that much
    // shorter, and its button stands under the conditions.
    if (!m_FullSize)
        m_FullSize = GetNode().GetSizeDelta();
    // Worked out from the stored full size, not from the current one, which an earlier pass may
    // have reduced. With a full height of 1000 and a cost board of 200, the page becomes 800 high;
    // starting from the current size, the next redraw would make it 600.
    Vec2 size = *m_FullSize;
    const Node& consume = ESportsAreaConsumeInfoBorad_->GetNode();
    if (!consume.IsActive())
        size.y -= consume.GetSizeDelta().y;
    GetNode().SetSizeDelta(size);
}

void StackPop_ESports_AreaBuild::SetButtons() {
    const ESportsAreaDataGroup area(m_AreaType);
    // A fully built area has nothing to buy: its button goes with the level-up effects, and the page says so.
    const bool hasNext = area.HasNextState() && area.Intensify_;
    PurchaseButton_->GetNode().SetActive(hasNext);
    if (!hasNext) {
        AdsPurchaseButton_->GetNode().SetActive(false);
        return;
    }
    // The default area is tested first, so its label wins even where a state change is also due. A
    // plain level-up is what remains.
    const char* text = "UI_ESportsArea_PurchaseLevelUp_Button";
    if (ESportsAreaController::GetIsDefaultArea(area.UserDataArgs_->ID))
        text = "UI_ESportsArea_PurchaseFirst_Button";
    else if (area.GetWillChangeState())
        text = "UI_ESportsArea_PurchaseNextState_Button";
    ESportsAreaLevelUpPurchaseOperation free(m_AreaType, true);
    // This operation just tests the conditions for a redraw, so it must not speak to the player.
    free.showMessage = false;
    const bool canTopUp = free.IsMeetConditions();
    // The config holds a percentage: 80 becomes a rate of 0.8.
    const float rate = static_cast<float>(area.Intensify_->VideoFixCoin) * 0.01f;
    PurchaseButton_->SetPriceWithFix_Coin(area.Intensify_->ConsumeCoin, text, rate,
                                          {this, [this, canTopUp](bool isAllowFixCoin) {
                                               // The advert button needs both answers: the price
                                               // widget allows the top-up for the coins held, and
                                               // the other conditions were met when the buttons
                                               // were set.
                                               AdsPurchaseButton_->GetNode().SetActive(isAllowFixCoin &&
                                                                                       canTopUp);
                                               AdsPurchaseButton_->SetRewardText("UI_Common_VideoFixCoin");
                                           }});
}

void StackPop_ESports_AreaBuild::OnClickPurchase() {
    if (!ESportsAreaDataGroup(m_AreaType).IsEnable())
        return;
    ESportsAreaLevelUpPurchaseOperation step(m_AreaType);
    // Set before `Purchase`, which may call it. The popup can therefore be closed by the time
    // `Purchase` returns, and `AfterLevelUp` checks for that before it redraws.
    step.onReplaceArea = {this, &StackPop_ESports_AreaBuild::CloseAfterPurchase};
    if (step.Purchase())
        AfterLevelUp();
}

void StackPop_ESports_AreaBuild::OnClickAdsPurchase() {
    if (!ESportsAreaLevelUpPurchaseOperation(m_AreaType, true).IsMeetConditions())
        return;
    // Copied so that the advert pays for the area that was clicked, whatever the popup shows by
    // then.
    const ESportsAreaTypeEnum areaType = m_AreaType;
    // The advert pays after the popup may have closed; the operation alone grants, and the popup only
    // redraws.
    AdsPlayManager::Reward().Play({this,
                                   [this, areaType] {
                                       ESportsAreaLevelUpPurchaseOperation step(areaType);
                                       step.onReplaceArea = {this,
                                                             &StackPop_ESports_AreaBuild::CloseAfterPurchase};
                                       // The purchase stands first in the condition, so it runs
                                       // even when the popup has closed; with `IsOpen` first, a
                                       // player who had watched the advert would get nothing.
                                       if (step.PurchaseWithAllCoins() && IsOpen())
                                           AfterLevelUp();
                                   }},
                                  "Ads_Reward_AreaBuilding_Purchase");
}

void StackPop_ESports_AreaBuild::AfterLevelUp() {
    MAudioManager::Instance().PlaySound("SoundEffect_ESportsBuild");
    if (!IsOpen())
        return;
    Refresh();
    if (m_LevelUpAnimation)
        m_LevelUpAnimation->Play("EsportsFacilityLevelUP_Animation", 0, 0);
}

void StackPop_ESports_AreaBuild::CloseAfterPurchase() {
    Close();
    // The team page may not be there, as this popup can also be opened without it.
    if (PopManager::Instance().IsOpening(PopName::Pop_ESports_AreaAndTeamMember))
        PopManager::Instance().Close(PopName::Pop_ESports_AreaAndTeamMember);
}

void StackPop_ESports_AreaBuild::OnEnable() {
    StackPopBase::OnEnable();
    PurchaseButton_->onClick.Add(this, &StackPop_ESports_AreaBuild::OnClickPurchase);
    AdsPurchaseButton_->onClick.Add(this, &StackPop_ESports_AreaBuild::OnClickAdsPurchase);
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              [this](const OnBagGoodsItemCountChangedArgs&) { SetButtons(); });
    AdsPlayManager::Banner().ShowBanner_H5();
}

void StackPop_ESports_AreaBuild::OnDisable() {
    PurchaseButton_->onClick.RemoveAllOf(this);
    AdsPurchaseButton_->onClick.RemoveAllOf(this);
    // The bag listener is a lambda, but it was added with `this` as its owner, so this call
    // removes it too.
    MEventCentre::RemoveListener(this);
    AdsPlayManager::Banner().HideBanner_H5();
    StackPopBase::OnDisable();
}

} // namespace quorin
