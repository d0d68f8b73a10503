/*
 * Chooses, at a steady beat, at most one thing in the hall for the hand to point at while a new
 * player is idle. CheckRunWeakGuide tests what holds for all idle hints and then offers the turn
 * to each kind in order; TryHint decides by that kind's flag, quiet time and target. OnPlayerDid
 * writes the player's own deeds into the same times. The menu hint for a locked game stands
 * outside this rotation, with its own time and game ID.
 */
#include "guide/hints/WeakGuideMgr.h"

#include "characters/base/BubblesNode.h"
#include "characters/customers/CustomerNode.h"
#include "core/input/SpriteButton.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/timers/TimerManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tutorials/HudControls.h"
#include "hall/decorations/HallDecController.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/scene/HallSceneNode.h"
#include "hall/seats/Hall_PC_Groups.h"
#include "hall/seats/Hall_PC_Site.h"
#include "save/time/TimeHelper.h"
#include "screens/buttons/ScreenButtons.h"
#include "screens/buttons/TutorialMissionButtons.h"
#include "screens/street/FlyerCounters.h"
#include "ui/root/GuideState.h"

#include <algorithm>

namespace quorin {

namespace {

// The limits on members are compared with `>`, so a player with exactly 50 still gets idle hints.
constexpr int kMostMembersForIdleHints = 50;
constexpr int kMostMembersForMenuHint = 100;
constexpr int kSecondsBetweenHints = 6;
constexpr int kSecondsBetweenMissionHints = 31;

// Passes emptiness on, so a button that is not there simply means no target.
Ref<Node> NodeOf(const Ref<Component>& component) {
    return component ? Ref(component->GetNode()) : nullptr;
}

Ref<Node> FindWaitingWish() {
    for (const Ref<Hall_PC_Site>& seat : HallSceneNode::GetInstance()->m_Hall_PC_Groups->GetAllPC()) {
        // Empty for a free seat and also for a person who is not a customer, so both are passed
        // over.
        const auto customer = seat->IsPersonInSite() ? seat->GetUsingPerson().As<CustomerNode>() : nullptr;
        if (customer && customer->Bubble().isGameBubble())
            return customer->Bubble().GetGameButton().GetNode();
    }
    return {};
}

Ref<Node> FindLyingDrop() {
    for (const Ref<DropAwardNode>& drop : DropAwardNode::AllInstance())
        if (!drop->HasPicked())
            return NodeOf(drop->GetClickButton());
    return {};
}

/// Empty if the hint has nothing to point at just now.
Ref<Node> FindHintTarget(WeakGuideType type) {
    switch (type) {
    case WeakGuideType::Street:
        // While people queue at the counter the hand does not send the player out to the street.
        if (HallDecController::Instance().GetCurrentBarCounterQueueCount() > 0)
            return {};
        return NodeOf(ButtonOf<FuncButton_Outside>());
    case WeakGuideType::Bubble:
        return FindWaitingWish();
    case WeakGuideType::Coin:
        return FindLyingDrop();
    case WeakGuideType::TutorialMission:
        return NodeOf(ButtonOf<FuncButton_TutorialMission>());
    }
    return {};
}

} // namespace

void WeakGuideMgr::Init() {
    constexpr float kCheckSeconds = 2;
    // Counting from now keeps each kind quiet at first: six seconds for the first three, 31 for
    // the mission.
    runList.fill({.time = TimeHelper::GetServerTime_Now()});
    TimerManager::Instance().AddTimerRepeat("WeakGuideMgr", kCheckSeconds,
                                            {this, &WeakGuideMgr::CheckRunWeakGuide});
}

void WeakGuideMgr::CheckRunWeakGuide() {
    if (GameLifecycle::isTapTapCheck() || GoodsBagUtility::VIP().GetGoodsCount() > kMostMembersForIdleHints ||
        !IsPlayerIdleInHall() || TimeHelper::GetServerTime_Now() - lastTriggerTime < kSecondsBetweenHints)
        return;
    // A new round begins only when all four have had their turn. If each has a target and the
    // player does nothing, the hints come about 6, 12, 18 and 32 seconds after Init, and the
    // street follows again at about 38.
    if (std::ranges::all_of(runList, &Hint::hadTurn))
        for (Hint& hint : runList)
            hint.hadTurn = false;

    using enum WeakGuideType;
    // A kind that shows nothing passes the chance to the next one within the same check.
    for (const WeakGuideType type : {Street, Bubble, Coin, TutorialMission})
        if (TryHint(type))
            return;
}

bool WeakGuideMgr::IsPlayerIdleInHall() const {
    // The port may be unbound, which counts as no chain store being open.
    const auto* stores = App::Find<ChainStoreScreens>();
    return !IsTutorialRunning() && !PopManager::Instance().HasOpenedPop() &&
           GameViewManager::Instance().IsInGameView(GameViewSceneType::Hall) &&
           !IsViewOpen(GameViewName::GameView_HardwareGame) && !IsViewOpen(GameViewName::GameView_Outside) &&
           !(stores && stores->IsSubbranchOpen());
}

bool WeakGuideMgr::TryHint(WeakGuideType type) {
    const std::int64_t now = TimeHelper::GetServerTime_Now();
    const int quietSeconds =
        type == WeakGuideType::TutorialMission ? kSecondsBetweenMissionHints : kSecondsBetweenHints;
    Hint& hint = HintOf(type);
    if (hint.hadTurn || now - hint.time < quietSeconds)
        return false;
    // Used up even if no target is found, since otherwise a kind with nothing to show would keep
    // the round from ending. Its time stays as it was, because nothing was shown.
    hint.hadTurn = true;
    const Ref<Node> target = FindHintTarget(type);
    if (!target)
        return false;
    GuideHandTips::Hint(target);
    hint.time = lastTriggerTime = now;
    // Remembered so that OnPlayerDid can tell whether the hand belongs to the deed.
    NowGuideType = type;
    return true;
}

void WeakGuideMgr::OnPlayerDid(WeakGuideType deed) {
    // Starts the quiet time again, even if this hint was not showing.
    HintOf(deed).time = TimeHelper::GetServerTime_Now();
    const bool opensAScreen = deed == WeakGuideType::Street || deed == WeakGuideType::TutorialMission;
    // A deed that opens a screen takes away the hand whatever it points at. Picking up a coin
    // removes it only if the coin hint was the last one shown.
    if (opensAScreen || deed == NowGuideType)
        HideGuideHint();
}

void WeakGuideMgr::MenuBtnWeakGuide(const std::string& ID) {
    if (GoodsBagUtility::VIP().GetGoodsCount() > kMostMembersForMenuHint)
        return;
    weakLockGameID = ID;
    MenuWeakGuideTime = TimeHelper::GetServerTime_Now();
    GuideHandTips::Hint(NodeOf(ButtonOf<FuncButton_Menu>()));
}

std::optional<std::string> WeakGuideMgr::GetHintedLockedGame() const {
    constexpr int kFreshSeconds = 2;
    // A hint given at second 100 still counts at 102 and has lapsed at 103. The ID itself is kept,
    // and only its age makes it void.
    if (weakLockGameID.empty() || TimeHelper::GetServerTime_Now() - MenuWeakGuideTime > kFreshSeconds)
        return std::nullopt;
    return weakLockGameID;
}

} // namespace quorin
