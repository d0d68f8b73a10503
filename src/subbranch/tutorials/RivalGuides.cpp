/*
 * Runs two tutorials as coroutines that wait for the screen to reach a state, point at a button
 * and wait for its click. Each guide subscribes on enable to an event that asks the GuideManager
 * to start its group, and its loop calls SetNext on every way out. The rival guide picks its entry
 * point from ChengDu's saved record, and a win reaches it through the isPkWin flag, set by a
 * second event. Views are looked up when a step needs them, because the player can close them
 * between steps.
 */
#include "subbranch/tutorials/RivalGuides.h"

#include "core/events/EventCenter.h"
#include "engine/scene/Register.h"
#include "guide/manager/GuideManager.h"
#include "guide/manager/GuideMask.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/popups/Pop_SubbranchDoubleFloorAward.h"
#include "subbranch/rivals/Pop_SubbranchPK.h"
#include "subbranch/rivals/SubbranchBuyEnemyStoreView.h"
#include "subbranch/rivals/SubbranchEnemyStoreChallengeView.h"
#include "subbranch/rivals/Window_SubbranchEnemyStoreMapView.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(CGuide_Subbranch3)
REGISTER_COMPONENT(CGuide_Subbranch4)

namespace {

constexpr float kPollSeconds = 0.1f;
constexpr const char* kFirstRival = "SubbranchEnemyStoreMapItemView_ChengDu_XiongMaoJiDi";

const SubbranchUserData_City* ChengDuRecord() {
    return Subbranch::GetCityUserData(SubbranchCity::ChengDu);
}

// Empty while the map is not open or does not hold the node, so callers can poll it until the map
// is ready.
Ref<UIButton> FirstRivalButton() {
    const Ref<Window_SubbranchEnemyStoreMapView> map = Window_SubbranchEnemyStoreMapView::Find();
    const Ref<Node> node = map ? map->GetNode().FindDescendant(kFirstRival) : Ref<Node>();
    return node ? node->Get<UIButton>() : Ref<UIButton>();
}

// GetActive alone is not enough: PopBase sets its opening flag in Open and clears it in Close, so
// the test rejects a popup that is already closed. The flag means open, not still animating.
Ref<Pop_SubbranchPK> DuelView() {
    const Ref<PopBase> shown = PopManager::Instance().GetActive(PopName::Pop_SubbranchPK);
    return shown && shown->IsOpening() ? shown.As<Pop_SubbranchPK>() : Ref<Pop_SubbranchPK>();
}

// The name may be a path such as "End/Claim". A missing root or node gives an empty button.
Ref<UIButton> NamedButton(const Ref<Node>& root, std::string_view name) {
    const Ref<Node> node = root ? root->FindDescendant(name) : Ref<Node>();
    return node ? node->Get<UIButton>() : Ref<UIButton>();
}

} // namespace

void CGuide_Subbranch3::OnEnable() {
    BaseGuidePoint::OnEnable();
    EventCenter::AddEvent(this, "OpenSubbranchEnemyMapView", [this] {
        if (const Ref<GuideManager> guides = GuideManager::Find())
            guides->StartGuide(GetGuideGroupType());
    });
    // Heard from the moment the guide is enabled, so a win announced before the loop comes to wait
    // for it is not lost.
    EventCenter::AddEvent(this, "PKIsWin", [this] { isPkWin = true; });
}

Routine CGuide_Subbranch3::OnStartGuide_Loop() {
    HideHandTipClick();
    co_await WaitUntil([] { return static_cast<bool>(FirstRivalButton()); });
    const SubbranchUserData_City* city = ChengDuRecord();
    // A missing record counts as no rival beaten, which leads to the full tutorial.
    const std::size_t beaten = city ? city->beatEnemys.size() : 0;
    if (beaten > 1) {
        SetNext();
        co_return;
    }
    // A count of 1 implies that city was found, so it needs no second check. A single rival whose
    // state is still below NeedBuy falls through to the challenge.
    if (beaten == 1 && city->beatEnemys.front().State >= EnemyStoreState::NeedBuy) {
        // With the store already bought nothing is left to show, and the guide only moves on.
        if (!city->beatEnemys.front().hasBuy)
            co_await BuyTheStore();
        SetNext();
        co_return;
    }
    co_await IWaitUntilClickButton(FirstRivalButton(), "cguide_2601");
    co_await WaitUntil(
        [] { return static_cast<bool>(SubbranchEnemyStoreChallengeViewController::Instance().View()); });
    co_await WaitSeconds(0.5f);
    if (const Ref<SubbranchEnemyStoreChallengeView> challenge =
            SubbranchEnemyStoreChallengeViewController::Instance().View())
        co_await IWaitUntilClickTarget(Ref<UIButton>(challenge->GetButton()->GetButton()), "");
    // Too few managers or too little stamina send the player elsewhere first; the duel comes when he is back.
    Mask().GetNode().SetActive(false);
    co_await WaitSeconds(0.3f);
    // The duel's buttons are pointed at only after its opening animation has ended.
    co_await WaitUntil([] {
        const Ref<Pop_SubbranchPK> duel = DuelView();
        return duel && duel->StartAnimEnd();
    });
    Mask().GetNode().SetActive(true);
    co_await WaitSeconds(0.5f);
    // Fetched again, since the popup may have closed during the half second above; the rest of the
    // guide cannot run without it.
    const Ref<Pop_SubbranchPK> duel = DuelView();
    if (!duel) {
        SetNext();
        co_return;
    }
    const Ref<Node> screen(duel->GetNode());
    // The first store's duel has one round: one manager from the list, fought from the middle slot.
    if (const Ref<Node> candidate = duel->FirstCandidate())
        co_await IWaitUntilClickTarget(candidate->Get<UIButton>(), "");
    co_await WaitSeconds(0.3f);
    co_await IWaitUntilClickButton(NamedButton(screen, "UIButton_PreparePK"), "cguide_2602");
    Mask().GetNode().SetActive(false);
    co_await WaitSeconds(1.5f);
    Mask().GetNode().SetActive(true);
    // The middle slot can be chosen only once the duel awaits a choice. The wait also ends if the
    // popup or its duel is gone, so that the guide does not hang on it.
    co_await WaitUntil([duel] {
        return !duel || !duel->Duel() ||
               duel->Duel()->CurrentPhase() == SubbranchPKDuel::Phase::AwaitingChoice;
    });
    co_await WaitSeconds(0.5f);
    co_await IWaitUntilClickTarget(NamedButton(screen, "Portrait_Slot3/Btn"), "");
    co_await IWaitUntilClickButton(NamedButton(screen, "UIButton_开战"), "cguide_2603");
    // A lost duel leaves the player free to try again; a won one is claimed from its result.
    Mask().GetNode().SetActive(false);
    // Looked up anew at each call, so the claim button need not exist yet when the wait begins.
    const auto claim = [screen] { return NamedButton(screen, "End/Claim"); };
    // Ends on whichever comes first, the win event or a visible claim button. A lost duel that
    // brings neither keeps the guide waiting, with the mask off.
    co_await WaitUntil([this, claim] {
        const Ref<UIButton> button = claim();
        return isPkWin || (button && button->GetNode().IsActiveInTree());
    });
    // Without the flag, the wait above can only have ended on a visible claim button, so claim()
    // finds one here. If the win was announced first, there is no claim left to point at.
    if (!isPkWin) {
        // The whole result stands above the mask, so that the victory reads in its colours; the hand points
        // at its claim.
        const Ref<UIButton> button = claim();
        const Ref<Node> result = button->GetNode().GetParent();
        Mask().GetNode().SetActive(true);
        SetFocusOn(result, button->GetNode(), "");
        // With false the wait outlasts a hidden button; it ends at a click or when the button is
        // destroyed.
        co_await button->IWaitUntilClick(false);
        SetFocusOff(result);
        Mask().GetNode().SetActive(false);
    }
    // The click alone does not prove the win; the purchase starts only after the event has set the
    // flag.
    co_await WaitUntil([this] { return isPkWin; });
    Mask().GetNode().SetActive(true);
    co_await WaitSeconds(0.5f);
    co_await BuyTheStore();
    SetNext();
}

// Shared by the player who has just won and the one who returns with a beaten but unbought store.
// The second arrives without a duel, so the method relies on nothing from it and waits for the map
// itself.
Routine CGuide_Subbranch3::BuyTheStore() {
    co_await WaitUntil([] { return static_cast<bool>(FirstRivalButton()); });
    co_await IWaitUntilClickButton(FirstRivalButton(), "cguide_2604");
    co_await WaitUntil(
        [] { return static_cast<bool>(SubbranchBuyEnemyStoreViewController::Instance().View()); });
    co_await WaitSeconds(0.5f);
    if (const Ref<SubbranchBuyEnemyStoreView> purchase =
            SubbranchBuyEnemyStoreViewController::Instance().View())
        co_await IWaitUntilClickButton(Ref<UIButton>(purchase->GetButton()->GetButton()), "cguide_2605");
}

void CGuide_Subbranch4::OnEnable() {
    BaseGuidePoint::OnEnable();
    EventCenter::AddEvent(this, "GuideDoubleGet", [this] {
        if (const Ref<GuideManager> guides = GuideManager::Find())
            guides->StartGuide(GetGuideGroupType());
    });
}

Routine CGuide_Subbranch4::OnStartGuide_Loop() {
    HideHandTipClick();
    const Ref<SubbranchFlagshipStoreView> flagship = SubbranchFlagshipStoreView::Find();
    const Ref<UIButton> button =
        flagship ? NamedButton(Ref<Node>(flagship->GetNode()), "Btn_Double") : Ref<UIButton>();
    co_await IWaitUntilClickButton(button, "cguide_2507");
    co_await WaitSeconds(0.3f);
    Ref<Pop_SubbranchDoubleFloorAward> popup;
    // Polls at most 50 times, 0.1 s apart, so the popup has about 5 seconds to open.
    for (int polls = 0; !popup && polls < 50; ++polls) {
        const Ref<PopBase> shown = PopManager::Instance().GetActive(PopName::Pop_SubbranchDoubleFloorAward);
        popup = shown && shown->IsOpening() ? shown.As<Pop_SubbranchDoubleFloorAward>()
                                            : Ref<Pop_SubbranchDoubleFloorAward>();
        if (!popup)
            co_await WaitSeconds(kPollSeconds);
    }
    // If the popup never came, the guide moves on rather than hold the player.
    if (!popup) {
        SetNext();
        co_return;
    }
    co_await WaitSeconds(kPollSeconds);
    // Must precede the click, so that the offer is in force when the button is pressed;
    // EndOnTheHouse below closes it again.
    popup->OfferOnTheHouse();
    co_await IWaitUntilClickTarget(Ref<UIButton>(popup->GetAdsButton()->GetButton()), "");
    // The popup may be gone once the click is in, so the reference is tested again.
    if (popup)
        popup->EndOnTheHouse();
    SetNext();
}

} // namespace quorin
