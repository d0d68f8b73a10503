/*
 * Runs a new player's tutorial as one coroutine: OnStartGuide_Loop awaits its steps in a fixed
 * order, and a step ends when the game reaches a state or a target is clicked. Members carry data
 * between steps: IWaitCusEnter spawns the customer that IWaitClickBubble watches,
 * IWaitUntilSearchItem finds the card that IWaitUntilClickItem points at, and an event listener
 * raises the count on which the street steps wait. The progress reports form a chain, in which the
 * step named second in one is named first in the next.
 */
#include "guide/tutorials/CGuide_FirstHall.h"

#include "characters/base/BubblesNode.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/street/Agent_OutsideChar.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/missions/FreshGuideCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/input/SpriteButton.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Register.h"
#include "guide/manager/GuideManager.h"
#include "guide/manager/GuideMask.h"
#include "guide/notifications/MLocalNotificationManager.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tutorials/HudControls.h"
#include "guide/tutorials/MenuCards.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/seats/Hall_PC_Groups.h"
#include "hall/seats/Hall_PC_Site.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "screens/buttons/ScreenButtons.h"
#include "screens/buttons/TutorialMissionButtons.h"
#include "screens/offers/FuncButton_Accel.h"
#include "screens/purchase/StackPop_BuyFitment.h"
#include "screens/street/FlyerCounters.h"
#include "screens/street/GameView_Outside.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(CGuide_FirstHall)

using MStatisticsEnum::Fresh;

namespace {

/// Long enough for a popup to open and come to rest.
constexpr float kBeat = 0.5f;

} // namespace

Routine CGuide_FirstHall::OnStartGuide_Loop() {
    constexpr int kMostMembersOfANewcomer = 10;
    // The test is strict: a player with 10 members still gets the tutorial, while one with 11
    // skips it without any step being reported.
    if (GoodsBagUtility::VIP().GetGoodsCount() > kMostMembersOfANewcomer) {
        SetNext();
        co_return;
    }
    MStatistics::OnMission_Fresh_Start(Fresh::进入大厅);
    co_await IShowCharacterIfNeed("cguide_1001");
    ReportStep(Fresh::进入大厅, Fresh::成功取名);
    co_await ISetName();
    co_await IShowCharacterIfNeed("cguide_1002");

    co_await IFurnish();
    co_await IServeFirstCustomer();

    ReportStep(Fresh::捡钱, Fresh::打开店外宣传);
    co_await IWaitUntilClickButton(ButtonOf<FuncButton_Outside>(), "cguide_1010");
    ReportStep(Fresh::打开店外宣传, Fresh::发第一份传单);
    co_await IWaitUntilClickGamePub();
    ReportStep(Fresh::完成招揽客人, Fresh::结束新手引导);
    co_await IWaitUntilClickTut();

    MStatistics::OnMission_Fresh_Complete(Fresh::结束新手引导);
    MStatistics::OnMission_Main_Complete(MStatisticsEnum::Main::新手引导);
    MStatistics::OnMission_Main_Start(MStatisticsEnum::Main::硬件功能);
    MStatistics::OnLevel(MStatisticsEnum::TalkingDataLevel::完成新手引导);
    // CGuide_ExtraCoins completes this step when it runs, so both must name the same value.
    MStatistics::OnMission_Fresh_Start(Fresh::完成双倍收益引导);
    SetNext();
    ShowRedPoint();
}

Routine CGuide_FirstHall::IFurnish() {
    ReportStep(Fresh::成功取名, Fresh::成功购买桌子);
    co_await IWaitUntilClickButton(ButtonOf<FuncButton_Menu>(), "cguide_1003");
    co_await IMakeWayFor(PopName::Pop_Menu);
    // Row cguide_1003 has already served the menu button, so its purchase hints begin at offset 1:
    // the card takes 1 and the price button 2. Row cguide_1004 begins at 0, which gives 0 and 1.
    co_await IPurchase("cguide_1003", 1);
    ReportStep(Fresh::成功购买桌子, Fresh::成功购买电脑);
    co_await IShowCharacterIfNeed("cguide_1004");
    co_await IPurchase("cguide_1004", 0);
    ReportStep(Fresh::成功购买电脑, Fresh::处理气泡);
    co_await IWaitUntilClickButton(CloseButtonOf(PopName::Pop_Menu), "cguide_1005");
}

// The order matters: IWaitCusEnter stores the customer whom IWaitClickBubble then follows, and the
// coins that end the speed-up step are the ones picked up last.
Routine CGuide_FirstHall::IServeFirstCustomer() {
    co_await IShowCharacterIfNeed("cguide_1006");
    co_await IWaitCusEnter();
    co_await IWaitClickBubble();
    ReportStep(Fresh::处理气泡, Fresh::捡钱);
    co_await IShowCharacterIfNeed("cguide_1008");
    co_await IClickAccelUntilCompleteGame();
    co_await IShowCharacterIfNeed("cguide_1009");
    co_await IWaitUntilPickMoney();
}

// The mask is down while the name prompt is up. The popup returned by Open is kept, so the wait is
// for that very one to close.
Routine CGuide_FirstHall::ISetName() {
    Mask().ToggleMaskVisible(false);
    co_await WaitSeconds(kBeat);
    const Ref<PopBase> prompt = PopManager::Instance().Open(PopName::Pop_SetName);
    co_await IMakeWayFor(PopName::Pop_SetName);
    co_await prompt->IWaitUntilClose(0);
    Mask().ToggleMaskVisible(true);
}

// Treats the row's items as one purchase: if any of them is already in use, the whole row is
// skipped, so with two items and one in use neither is asked for. Otherwise they are bought one
// after another.
Routine CGuide_FirstHall::IPurchase(std::string configID, int offset) {
    // This refers to the config row's own list and is read again after each wait, so the row has
    // to stay in place until the last purchase is done.
    const std::vector<std::string>& itemIDs = FindConfig(configID)->Values;
    const auto isUsed = [](const std::string& id) {
        return GameDataManager::HallDecorationUserData().IsUsed(id);
    };
    if (std::ranges::any_of(itemIDs, isUsed))
        co_return;
    for (const std::string& itemID : itemIDs) {
        co_await IWaitUntilClickItem(itemID, HintOf(configID, offset));
        co_await WaitSeconds(kBeat);
        co_await IWaitUntilClickUse(HintOf(configID, offset + 1));
    }
}

// The search returns only with a card in CurSearchItem_, so that can be used directly. The
// translated hint is a pattern, into which the item's translated name is put.
Routine CGuide_FirstHall::IWaitUntilClickItem(std::string itemID, std::string hint) {
    co_await IWaitUntilSearchItem(itemID);
    const std::string name = ToLanguage(GameDataManager::HallDecoratCfgs().FindConfig(itemID)->NameID);
    co_await IWaitUntilClickTarget(CurSearchItem_->GetElement().GetButton(), Format(ToLanguage(hint), name));
}

// Looks for the card once per beat and opens the menu again if the player has closed it. The card
// is tested after the pause, so one that vanished meanwhile leaves the Ref empty and is searched
// for anew.
Routine CGuide_FirstHall::IWaitUntilSearchItem(std::string itemID) {
    do {
        if (!PopManager::Instance().IsOpening(PopName::Pop_Menu))
            PopManager::Instance().Open(PopName::Pop_Menu);
        CurSearchItem_ = FindMenuCard(itemID);
        co_await WaitSeconds(kBeat);
    } while (!CurSearchItem_);
}

Routine CGuide_FirstHall::IWaitUntilClickUse(std::string hint) {
    const auto topPopup = [] {
        return StackPopManager::Instance().HandingStackPop().As<StackPop_BuyFitment>();
    };
    co_await WaitUntil([&] { return static_cast<bool>(topPopup()); });
    // The popup is kept because another one may be on top by the time the click has come; the one
    // closed below must be the one that was pointed at.
    const Ref<StackPop_BuyFitment> popup = topPopup();
    co_await IWaitUntilClickTarget(popup->GetPurchaseButton().GetButton(), hint);
    popup->Close();
}

Routine CGuide_FirstHall::IWaitCusEnter() {
    m_XiaoMeng = GameFactoryManager::CustomerFactory().SpawnCustom(ValueOf("cguide_1006"));
    // Set right after the spawn, before the frame below lets her behaviour run on.
    m_XiaoMeng->SetBehaviourTransition_Bool(CustomerBehaviorCondition::EnterByPublicity);
    co_await WaitFrame();
}

Routine CGuide_FirstHall::IWaitClickBubble() {
    const auto seat = [this] { return m_XiaoMeng->GetUsingDec().As<Hall_PC_Site>(); };
    SetGuideText(HintOf("cguide_1006"));
    Mask().ToggleMaskColor(true);
    // The seat is tested first: until she has one at a PC, her bubble is not even asked for. The
    // shade is off meanwhile, so the player can watch her come in.
    co_await WaitUntil([&] { return seat() && m_XiaoMeng->Bubble().isGameBubble(); });
    HideGuideText();
    Mask().ToggleMaskColor(false);

    // Her desk stays lifted until her coins are picked up.
    SetHighlight(seat()->GetNode().GetInParents<Hall_PCGroup>()->GetNode(), true);
    co_await IShowCharacterIfNeed("cguide_1007");
    const Ref<SpriteButton> wish = m_XiaoMeng->Bubble().GetGameButton();
    // Her desk was lifted before the dialogue, so the wish may be gone by now. There is nothing
    // left to point at then, and waiting for it is needless.
    if (!m_XiaoMeng->Bubble().isGameBubble())
        co_return;
    // The lifted wish can be tapped at any moment, so its state counts and not the tap.
    SetFocusOn({}, wish->GetNode(), HintOf("cguide_1007"));
    co_await WaitWhile([this] { return m_XiaoMeng->Bubble().isGameBubble(); });
    SetFocusOff({});
}

// Taps are not counted: the step ends as soon as any dropped award exists, which is the sign that
// her game is over. If one lies there already, it ends without a tap.
Routine CGuide_FirstHall::IClickAccelUntilCompleteGame() {
    const Ref<Node> button = ButtonOf<FuncButton_Accel>()->GetNode();
    SetFocusOn(button, *button, HintOf("cguide_1008"));
    co_await WaitWhile([] { return DropAwardNode::AllInstance().empty(); });
    SetFocusOff();
}

Routine CGuide_FirstHall::IWaitUntilPickMoney() {
    const std::vector<Ref<DropAwardNode>> drops = DropAwardNode::AllInstance();
    // The coins may have been picked up during the dialogue before this step.
    if (drops.empty())
        co_return;
    const Ref<DropAwardNode> coins = drops.front();
    SetFocusOn(coins->GetNode(), coins->GetClickButton()->GetNode(), HintOf("cguide_1009"));
    // There are two waits because picking and vanishing are separate moments: the first ends the
    // pointing when the coins are picked, the second holds until their node is gone and the Ref
    // reads as empty. Testing the Ref here too covers coins that vanish without being seen as
    // picked.
    co_await WaitWhile([&] { return coins && !coins->HasPicked(); });
    SetFocusOff({});
    co_await WaitWhile([&] { return static_cast<bool>(coins); });
    SetFocusOff();
}

Routine CGuide_FirstHall::IWaitUntilClickGamePub() {
    co_await WaitUntil([] { return IsViewOpen(GameViewName::GameView_Outside); });
    const auto street =
        GameViewManager::Instance().GetActive<GameView_Outside>(GameViewName::GameView_Outside);
    const Ref<UIButton> wayBack = street->Close3DButton_;
    Mask().ToggleMaskVisible(false);
    // The way back is hidden until enough passers-by are won, since leaving the street earlier
    // would strand the steps below. It has to be shown again before the last step points at it.
    wayBack->GetNode().SetActive(false);
    // Cleared before the listener is added, so a second run does not start with the count of the
    // first.
    m_InterestedPassersBy = 0;
    MEventCentre::AddListener(MEventType::OnGetOutCharSuc, this,
                              [this](const OnGetOutCharSucArgs&) { ++m_InterestedPassersBy; });

    co_await WaitWhile([&] { return street->GetPassersBy().empty(); });
    co_await IShowCharacterIfNeed("cguide_1011");
    co_await IPointAtPassersBy(street);
    ReportStep(Fresh::发第一份传单, Fresh::完成招揽客人);

    const int wanted = ToInt(ValueOf("cguide_1012"));
    co_await IShowCharacterIfNeed("cguide_1012");
    SetGuideText(Format(ToLanguage(HintOf("cguide_1012")), wanted));
    // The count is not cleared after the pointing step, so its flyers are included: with 3 wanted
    // and 1 won there, 2 more are enough.
    co_await WaitUntil([&] { return m_InterestedPassersBy >= wanted; });
    HideGuideText();

    Mask().ToggleMaskVisible(true);
    wayBack->GetNode().SetActive(true);
    co_await IWaitUntilClickButton(wayBack, "cguide_1013");
}

// Points at a random passer-by until the first one is won. The count is looked at between hand
// tips, so a tip under way is played out first.
Routine CGuide_FirstHall::IPointAtPassersBy(Ref<GameView_Outside> street) {
    constexpr Vec2 kChestHeight{0, 0.5f};
    while (m_InterestedPassersBy == 0) {
        // This is a copy, so the erasing below leaves the street's own list as it is. What remains
        // are those who show no emoji yet and stand within the camera's view.
        std::vector<Ref<Agent_OutsideChar>> unasked = street->GetPassersBy();
        std::erase_if(unasked, [](const Ref<Agent_OutsideChar>& each) {
            return each->GetEmoji() != PasserByEmoji::Nil ||
                   !Camera::VisibleArea().Contains(Vec2(each->GetNode().GetPosition()));
        });
        if (!unasked.empty())
            co_await GuideManager::Instance().GetHandTips()->IShowHandTipsTrace(
                GetRandElement(unasked)->GetNode(), kChestHeight, 1);
        // With nobody to point at, this is the loop's only wait. Without it the loop would never
        // give the game a frame in which the count could change.
        co_await WaitFrame();
    }
}

Routine CGuide_FirstHall::IWaitUntilClickStackPopMenuClose(std::string hint) {
    if (const auto popup = StackPopManager::Instance().HandingStackPop().As<StackPop_BuyFitment>())
        co_await IWaitUntilClickTarget(popup->GetCloseButton(), std::move(hint));
}

Routine CGuide_FirstHall::IWaitUntilClickClose(std::string hint) {
    if (const Ref<UIButton> close = CloseButtonOf(PopName::Pop_Menu))
        co_await IWaitUntilClickTarget(close, std::move(hint));
}

Routine CGuide_FirstHall::IWaitUntilClickTut() {
    // When the check holds, the step is left out and the tutorial goes straight on to its final
    // reports.
    if (!GameLifecycle::isTapTapCheck())
        co_await IWaitUntilClickButton(ButtonOf<FuncButton_TutorialMission>(), "cguide_1014");
}

void CGuide_FirstHall::ShowRedPoint() {
    // The red points are only ever switched on here, and only if both flags are false; otherwise
    // they stay as they are.
    if (!MLocalNotificationManager::haha && !MLocalNotificationManager::GetIsOpenNotification())
        MLocalNotificationManager::SetAllRedPoint(true);
}

} // namespace quorin
