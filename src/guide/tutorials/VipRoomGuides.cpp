/*
 * Holds the tutorials around the VIP room. The first leads the player to the room's sign once the
 * provincial final is won and the room is still locked. The unlock event then asks for the other
 * three together: claiming the room's income, buying an item from its menu and starting its
 * mini-game. They share no members and work through the save data, the scene and the popups they
 * find, and one that finds its target missing mostly logs it and goes on to SetNext.
 */
#include "guide/tutorials/VipRoomGuides.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/input/SpriteButton.h"
#include "core/log/LLog.h"
#include "core/text/Strings.h"
#include "economy/operations/UnlockVipRoomPurchaseOperation.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Wait.h"
#include "guide/manager/GuideManager.h"
#include "guide/tutorials/HudControls.h"
#include "guide/tutorials/MenuCards.h"
#include "hall/idle/PlaceAwardNode.h"
#include "hall/idle/Pop_GetPlaceAwawd.h"
#include "hall/scene/BaseSceneNode.h"
#include "hall/viproom/VIPRoomSceneNode.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/profile/UserDataModel.h"
#include "save/records/vip/VipRoomUserData.h"
#include "screens/buttons/ScreenButtons.h"
#include "screens/buttons/WingButtons.h"
#include "screens/purchase/BuyFitmentPopup.h"
#include "ui/popups/StackPopManager.h"
#include "ui/views/GameViewManager.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/wings/WingLinks.h"

namespace quorin {

REGISTER_COMPONENT(CGuide_VipRoomOpen)
REGISTER_COMPONENT(CGuide_VipRoom)
REGISTER_COMPONENT(CGuide_VipRoom2)
REGISTER_COMPONENT(CGuide_VipRoom3)

using MStatisticsEnum::Fresh;

namespace {

constexpr float kCameraSeconds = 0.6f;

} // namespace

// Worked out from the save data each time and stored nowhere, so the debt survives a restart and
// ends by itself with the unlocking.
bool CGuide_VipRoomOpen::IsOwed() {
    return GameDataManager::ESportsMatchUserData().MatchIsWin(VIPRoomSceneNode::kProvincialFinal) &&
           !GameDataManager::VipRoomUserData().IsUnlock;
}

void CGuide_VipRoomOpen::OnEnable() {
    BaseGuidePoint::OnEnable();
    // Every time: a match closes the hall, which disables the point and drops its listeners, and the final
    // is won while it is so. The hall's return, or the next start, asks for the moment if it is owed.
    MEventCentre::AddListener(MEventType::OnESportsMatchComplete, this, &CGuide_VipRoomOpen::OnMatchComplete);
    Request();
}

void CGuide_VipRoomOpen::OnMatchComplete(const OnESportsMatchCompleteArgs& args) {
    if (args.IsCompleteAll && args.MatchID == VIPRoomSceneNode::kProvincialFinal)
        Request();
}

void CGuide_VipRoomOpen::Request() {
    // Both OnEnable and the match event come here, so a guide that is already waiting must not be
    // asked for twice.
    if (IsOwed() && !GuideManager::Instance().HasGuide(GuideGroupType::VipRoom_Open))
        CGuideHelper::CheckAndReadyToGuide(GuideGroupType::VipRoom_Open, true);
}

Routine CGuide_VipRoomOpen::OnStartGuide_Loop() {
    const Ref<VIPRoomSceneNode> room = VIPRoomSceneNode::GetInstance();
    // Asked again because the room may have been unlocked between the request and this run.
    if (!room || !IsOwed()) {
        SetNext();
        co_return;
    }
    room->Focus();
    // The camera needs time to get there: first the room must be the current view, then 0.6
    // seconds pass before anything is pointed at.
    co_await WaitUntil([] { return GameViewManager::Instance().IsInGameView(GameViewSceneType::VIPRoom); });
    co_await WaitSeconds(kCameraSeconds);
    const Ref<UIButton> sign = room->UnlockButton();
    // A player who can pay is asked to click the sign; one who cannot is only shown what it says,
    // since a click would lead nowhere. The second branch tests the sign because it reads its
    // node.
    if (BasePurchaseOperation::IsMeetConsume(UnlockVipRoomPurchaseOperation().GetPurchaseConsume(), false))
        co_await IWaitUntilClickButton(sign, "cguide_1931");
    else if (sign)
        co_await IWaitUntilMakeSure(Ref<Node>(sign->GetNode()), "cguide_1932");
    SetNext();
}

void CGuide_VipRoom::OnEnable() {
    BaseGuidePoint::OnEnable();
    MEventCentre::AddListener(MEventType::OnVipRoomUnlock_NoArgs, this, &CGuide_VipRoom::OnUnlockVIPRoom);
}

void CGuide_VipRoom::OnUnlockVIPRoom() {
    // All three wait for the same thing, and so keep this order. That button shows with the room in view.
    RequestGuideAt<FuncButton_VipMenu>(GuideGroupType::VipRoom_PlaceAward);
    RequestGuideAt<FuncButton_VipMenu>(GuideGroupType::VipRoom_Purchase);
    // The third guide depends on the mini-game being present, as its button would otherwise have
    // nothing to open.
    if (WingLinks::Has(WingLink::VipGame))
        RequestGuideAt<FuncButton_VipMenu>(GuideGroupType::VipRoom_MiniGame);
}

Routine CGuide_VipRoom::OnStartGuide_Loop() {
    constexpr int kPriceOfFirstMachine = 5;
    co_await WaitFrame();
    // This step spans several tutorials: it starts here and is completed at the end of
    // CGuide_VipRoom3.
    MStatistics::OnMission_Fresh_Start(Fresh::开启包间);
    // Has to come before the click is asked for, so that there is an income to claim.
    AddPlaceAward(kPriceOfFirstMachine);
    co_await IWaitUntilClickButton(Scene::Instance().Find<VIPRoomPlaceAwardNode>()->GetClickRange(),
                                   "cguide_1901");
    co_await IMakeWayFor(PopName::Pop_GetPlaceAwawdVip);
    // Without the claim popup the step is skipped, rather than leaving the player under the mask.
    const auto claim = OpenPop(PopName::Pop_GetPlaceAwawdVip).As<Pop_GetPlaceAwawdVip>();
    co_await IWaitUntilClickButton(claim ? claim->GetClaimButton() : nullptr, "cguide_1902");
    SetNext();
}

// Makes an income ready at once by moving the last claim into the past: at a server time of 1000
// it becomes 939. The amount is added to what is there, so 2 becomes 7 with the 5 given above.
// Without a server time the old claim time stays and the amount is still added.
void CGuide_VipRoom::AddPlaceAward(int amount) {
    constexpr int kJustOverAPeriod = 61;
    VIPPlaceAwardUserData& income = GameDataManager::UserDataModel().VIPPlaceAward;
    if (const std::optional<std::int64_t> now = GameDataManager::GetServerTimeStamp())
        income.lastClaimTimestamp = *now - kJustOverAPeriod;
    else
        LLog::e("包间引导1", Format("可能没有获取到正确服务器时间 {0}", 0));
    income.awardCount += amount;
    // Comes last, because the node should look at the income only after both values are set.
    Scene::Instance().Find<VIPRoomPlaceAwardNode>()->CheckAward();
}

Routine CGuide_VipRoom2::OnStartGuide_Loop() {
    co_await IWaitUntilClickButton(ButtonOf<FuncButton_VipMenu>(), "cguide_1911");
    co_await IMakeWayFor(PopName::Pop_Menu);
    // The item's ID comes from the guide's row, and blanks around it would keep it from matching a
    // card. If IBuy gives up, the steps below still close the menu and end the tutorial.
    co_await IBuy(std::string(Trim(ValueOf("cguide_1912"))));
    co_await IWaitUntilClickButton(CloseButtonOf(PopName::Pop_Menu), "cguide_1914");
    SetNext();
}

Routine CGuide_VipRoom2::IBuy(std::string itemID) {
    constexpr const char* kLogTag = "包间引导2";
    // The card is looked up once and not waited for, unlike in the first tutorial, so it must be
    // in the menu by the time the menu has opened.
    const Ref<MenuItemHallDec> card = FindMenuCard(itemID);
    if (!card) {
        LLog::e(kLogTag, "没有找到" + itemID);
        co_return;
    }
    co_await IWaitUntilClickButton(card->GetElement().GetButton(), "cguide_1912");

    // Read only after the click, which is what puts the purchase popup on top.
    const auto offer = StackPopManager::Instance().HandingStackPop().As<BuyFitmentPopup>();
    if (!offer) {
        LLog::e(kLogTag, "没有找到购买弹窗");
        co_return;
    }
    co_await IWaitUntilClickButton(offer->GetPurchaseButton().GetButton(), "cguide_1913", 0, true, true);
    offer->Close();
}

Routine CGuide_VipRoom3::OnStartGuide_Loop() {
    co_await IWaitUntilClickButton(ButtonOf<FuncButton_VipChallengeGame>(), "cguide_1921");
    co_await IMakeWayFor(PopName::Pop_VipRoomStartGame);

    const Ref<PopBase> lobby = PopManager::Instance().GetActive(PopName::Pop_VipRoomStartGame);
    // The button is found by its node's name, so renaming that node in the popup makes this step
    // end with the log entry below.
    const Ref<Node> start =
        lobby && lobby->IsOpening() ? lobby->GetNode().FindDescendant("StartGameButton") : nullptr;
    if (start) {
        // The node can exist before it is shown, and pointing at it has to wait until it is
        // active.
        co_await WaitUntil([&] { return start->IsActiveInTree(); });
        if (const Ref<UIButton> button = start->Get<UIButton>())
            co_await IWaitUntilClickButton(button, "cguide_1922");
    } else {
        LLog::e("包间引导3", "找不到开始游戏按钮 StartGameButton");
    }
    // Reached with or without the button, so the step begun in CGuide_VipRoom is completed either
    // way.
    MStatistics::OnMission_Fresh_Complete(Fresh::开启包间);
    SetNext();
}

} // namespace quorin
