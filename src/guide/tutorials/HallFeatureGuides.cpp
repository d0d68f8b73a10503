/*
 * Holds three tutorials that wait for an event instead of following one another. Each adds its
 * listener in OnEnable, the handler checks whether the moment has come and asks for the guide, and
 * OnStartGuide_Loop then runs it. Time may pass between the request and the run, so the loops look
 * again at what they need and end early if it is gone. The delivery tutorial then abandons the
 * guide, to be started by a later purchase, while the other two move on with SetNext.
 */
#include "guide/tutorials/HallFeatureGuides.h"

#include "characters/street/OutsideController.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/HallOutsideCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "core/timers/CoroutineManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/scene/Register.h"
#include "guide/manager/GuideManager.h"
#include "guide/manager/GuideMask.h"
#include "guide/notifications/MLocalNotificationManager.h"
#include "guide/tutorials/HudControls.h"
#include "platform/analytics/MStatistics.h"
#include "platform/popups/RateUsController.h"
#include "save/GameDataManager.h"
#include "screens/deliveries/UIDeliverInfo.h"
#include "screens/offers/FuncButton_ExtraCoin.h"
#include "screens/offers/Pop_ExtraCoins.h"
#include "screens/purchase/BuyFitmentPopup.h"
#include "screens/street/FlyerCounters.h"
#include "screens/street/GameView_Outside.h"
#include "screens/street/Pop_OutsideLevelUp.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

REGISTER_COMPONENT(CGuide_Deliver)
REGISTER_COMPONENT(CGuide_ExtraCoins)
REGISTER_COMPONENT(CGuide_Outside)

using MStatisticsEnum::Fresh;

void CGuide_Deliver::OnEnable() {
    BaseGuidePoint::OnEnable();
    MEventCentre::AddListener(MEventType::OnAddDecoratSuc, this, &CGuide_Deliver::OnAddDecoratSuc);
}

// Only a decoration with a delivery time above zero counts; an ID without a config is ignored. The
// handler cannot wait by itself, so the rest runs as a coroutine, under a key that holds this
// object's instance ID.
void CGuide_Deliver::OnAddDecoratSuc(const OnAddDecoratSucArgs& args) {
    const HallDecorateCfg* bought = GameDataManager::HallDecoratCfgs().FindConfig(args.ID);
    if (bought && bought->DeliverSecond > 0)
        CoroutineManager::Instance().AddCoroutine(Format("{0}IReadyToGuide", GetInstanceId()),
                                                  IReadyToGuide());
}

Routine CGuide_Deliver::IReadyToGuide() {
    // Gives the purchase popup a frame to switch to its delivery state, which the next line tests.
    co_await WaitFrame();
    if (FindPopupWithDelivery())
        GuideManager::Instance().StartGuide(GuideGroupType::Deliver);
}

// Gives nothing if no popup is on top, if the top one is of another kind, or if its decoration is
// not under way.
Ref<BuyFitmentPopup> CGuide_Deliver::FindPopupWithDelivery() {
    const auto popup = StackPopManager::Instance().HandingStackPop().As<BuyFitmentPopup>();
    return popup && popup->GetState() == HallDecStateEnum::Deliver ? popup : nullptr;
}

Routine CGuide_Deliver::OnStartGuide_Loop() {
    // Looked up anew, because the popup seen by IReadyToGuide may be closed or changed by the time
    // the guide runs.
    const Ref<BuyFitmentPopup> popup = FindPopupWithDelivery();
    if (!popup) {
        // It was closed in the meantime. The next delivery will do as well.
        GuideManager::Instance().AbandonGuide();
        co_return;
    }
    const Ref<UIDeliverInfo> delivery = popup->GetDeliverText();
    co_await IWaitUntilMakeSure(delivery->GetRemainTime().GetNode(), "cguide_1101");

    // Set before the button is offered and cleared right after the click, so that the free pass
    // covers this one press and no later one.
    delivery->freeAdFlag = true;
    delivery->GetAdsButton().SetRewardText("UI_Button_Free");
    co_await IWaitUntilClickButton(delivery->GetAdsButton().GetButton(), "cguide_1102", 0, true, true);
    delivery->freeAdFlag = false;

    co_await IWaitUntilClickButton(popup->GetUseButton().GetButton(), "cguide_1103", 0, true, true);
    co_await IShowCharacterIfNeed("cguide_1104");
    SetNext();
}

void CGuide_ExtraCoins::OnEnable() {
    BaseGuidePoint::OnEnable();
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              &CGuide_ExtraCoins::OnBagGoodsItemCountChanged);
}

void CGuide_ExtraCoins::OnBagGoodsItemCountChanged(const OnBagGoodsItemCountChangedArgs& args) {
    // The threshold comes from the settings and is met from that count upwards, so a gain that
    // jumps past it still starts the tutorial.
    if (args.goodsID == GoodsIDs::kVIP &&
        args.currentCount >= GameDataManager::GameSetting().StartGuideExtraCoinsNeedVIP)
        RequestGuideAt<FuncButton_ExtraCoin>(GuideGroupType::ExtraCoins);
}

Routine CGuide_ExtraCoins::OnStartGuide_Loop() {
    // Completes the step that CGuide_FirstHall started at its end. It stands before the offer is
    // opened, so it is reported even if that is refused.
    MStatistics::OnMission_Fresh_Complete(Fresh::完成双倍收益引导);
    co_await IWaitUntilClickButton(ButtonOf<FuncButton_ExtraCoin>(), "cguide_1601");
    co_await IMakeWayFor(PopName::Pop_ExtraCoins);

    // Refused while the boost is locked: the player has nothing to be shown then.
    const auto offer = OpenPop(PopName::Pop_ExtraCoins).As<Pop_ExtraCoins>();
    if (!offer) {
        SetNext();
        co_return;
    }
    // Has to come before the player is sent to the button, whose press is meant to use the free
    // turn.
    offer->SetOnceFreeAds();
    co_await IWaitUntilClickButton(offer->GetAdsButton().GetButton(), "cguide_1602");
    co_await IShowCharacterIfNeed("cguide_1603");
    MLocalNotificationManager::CheckAutoPopAtFirst();
    SetNext();
}

void CGuide_Outside::OnEnable() {
    BaseGuidePoint::OnEnable();
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              &CGuide_Outside::OnBagGoodsItemCountChanged);
}

void CGuide_Outside::OnBagGoodsItemCountChanged(const OnBagGoodsItemCountChangedArgs& args) {
    // The event only says that the member count changed; IsMeetVIP reads the count itself from the
    // bag.
    if (args.goodsID == GoodsIDs::kVIP && IsMeetVIP())
        RequestGuideAt<FuncButton_Outside>(GuideGroupType::Outside);
}

// Compares the members with what the first storefront level needs: at a need of 20, 20 are enough
// and 19 are not. A missing config is logged and counts as not met, so the tutorial is not asked
// for.
bool CGuide_Outside::IsMeetVIP() {
    const std::string firstLevel = "outside_dec_level_1";
    const HallOutsideCfg* storefront = GameDataManager::HallOutsideCfgs().FindConfig(firstLevel);
    if (!storefront)
        LLog::e("新手引导", "店外引导没有找到第一级配置 " + firstLevel);
    return storefront && GoodsBagUtility::VIP().GetGoodsCount() >= storefront->NeedVIP;
}

Routine CGuide_Outside::OnStartGuide_Loop() {
    constexpr float kLookSeconds = 0.5f;
    ReportStep(Fresh::完成门面升级引导, Fresh::会员达到150);
    MStatistics::OnLevel(MStatisticsEnum::TalkingDataLevel::开始门面升级引导);
    // A player who was in the street at the right moment may have found the upgrade by himself.
    if (OutsideController::Instance().GetCurrentLevelConfig() !=
        GameDataManager::HallOutsideCfgs().GetLevel(1)) {
        SetNext();
        co_return;
    }
    co_await IWaitUntilClickButton(ButtonOf<FuncButton_Outside>(), "cguide_1501");
    // The view is fetched below and used at once, so it must be open by then. The pause that
    // follows gives the player a first look at the street.
    co_await WaitUntil([] { return IsViewOpen(GameViewName::GameView_Outside); });
    co_await WaitSeconds(kLookSeconds);

    const auto street =
        GameViewManager::Instance().GetActive<GameView_Outside>(GameViewName::GameView_Outside);
    co_await IWaitUntilClickButton(street->LevelUp3DButton_, "cguide_1502");
    co_await IMakeWayFor(PopName::Pop_OutsideLevelUp);
    // Refused while the cafe has too few members.
    const auto offer = OpenPop(PopName::Pop_OutsideLevelUp).As<Pop_OutsideLevelUp>();
    if (!offer) {
        SetNext();
        co_return;
    }
    co_await IWaitUntilClickButton(offer->GetLevelUpButton().GetButton(), "cguide_1503");

    // Takes the shade off, so the upgraded storefront can be seen for half a second before the
    // dialogue begins.
    Mask().ToggleMaskColor(true);
    co_await WaitSeconds(kLookSeconds);
    co_await IShowCharacterIfNeed("cguide_1504");
    RateUsController::OpenRateUsView();
    SetNext();
}

} // namespace quorin
