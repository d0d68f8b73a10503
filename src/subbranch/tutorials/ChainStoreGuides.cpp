/*
 * Runs the chain's two tutorials as coroutines that wait for a screen, point at a button and go on
 * once it is clicked. The first begins when the unlocking match is won and no popup is open, the
 * second when the flagship opens. Both look at the saved records on their way and skip steps that
 * the player has already done, so they can be entered again halfway. Views and popups are looked
 * up repeatedly until they exist, because a click opens them some time before they can be used.
 */
#include "subbranch/tutorials/ChainStoreGuides.h"

#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLifecycle.h"
#include "engine/scene/Register.h"
#include "guide/manager/GuideManager.h"
#include "guide/manager/GuideMask.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "screens/buttons/WingButtons.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/flagship/SubbranchStorefrontView.h"
#include "subbranch/managers/SubbranchShopManagerButtons.h"
#include "subbranch/managers/SubbranchShopManagerPlacing.h"
#include "subbranch/map/SubbranchMapView.h"
#include "subbranch/popups/Pop_SubbranchStyleSelectList.h"
#include "subbranch/popups/Pop_SubbranchUnlockCity.h"
#include "subbranch/rivals/Pop_SubbranchFindShopManager.h"
#include "subbranch/rivals/Pop_SubbranchShopManagerSelectList.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(CGuide_Subbranch)
REGISTER_COMPONENT(CGuide_Subbranch2)

namespace {

// Seconds between two looks for a screen. The slow one also serves as a short pause between steps.
constexpr float kPoll = 0.1f;
constexpr float kSlowPoll = 0.5f;
/// The style of the tutorial's first floor: the list's last cell shows the city's first style.
constexpr std::size_t kTutorialStyleCell = 5;

// Looked up anew at each use and null while the city has no record, so check it or wait for it
// before reading its fields.
const SubbranchUserData_City* ChengDu() {
    return Subbranch::GetCityUserData(SubbranchCity::ChengDu);
}

bool OwnsShopManager() {
    return !GameDataManager::SubbranchShopManagerUserData().mgrs.empty();
}

// Gives an empty Ref if the root, the named node or its button is missing, so callers need no
// checks of their own on the way down.
Ref<UIButton> ButtonUnder(const Ref<Node>& root, std::string_view name) {
    const Ref<Node> node = root ? root->FindDescendant(name) : Ref<Node>();
    return node ? node->Get<UIButton>() : Ref<UIButton>();
}

// Stays empty until the map exists, which lets the routines below use it as their waiting
// condition.
Ref<UIButton> ChengDuOnTheMap() {
    const Ref<SubbranchMapView> map = SubbranchMapView::Find();
    return map ? map->GetCityButton(SubbranchCity::ChengDu) : Ref<UIButton>();
}

} // namespace

// Two ways lead in: opening the main view, for a player who has won the match before, and the
// match's end, for one who wins it now. When isTapTapCheck() holds, only the second remains.
void CGuide_Subbranch::OnEnable() {
    BaseGuidePoint::OnEnable();
    if (!GameLifecycle::isTapTapCheck())
        EventCenter::AddEvent(this, "GameViewMainOpen", [this] { TryStart(); });
    MEventCentre::AddListener(
        MEventType::OnESportsMatchComplete, this, [this](const OnESportsMatchCompleteArgs& args) {
            // Both tests are needed: other matches end here too, and the right one counts only
            // once it is complete in full.
            if (args.IsCompleteAll && args.MatchID == GameDataManager::GameSetting().UnlockBranchCondition)
                StartRoutine(ReadyToGuide());
        });
}

bool CGuide_Subbranch::TryStart() {
    const Ref<GuideManager> guides = GuideManager::Find();
    if (!guides || guides->HasGuide(GetGuideGroupType()))
        return false;
    if (!GameDataManager::ESportsMatchUserData().MatchIsWin(
            GameDataManager::GameSetting().UnlockBranchCondition))
        return false;
    // An open popup refuses just this attempt. ReadyToGuide tries again on the next frame, while
    // the main view's event has to fire anew.
    if (IsAnyPopupOpen())
        return false;
    guides->StartGuide(GetGuideGroupType());
    return true;
}

Routine CGuide_Subbranch::ReadyToGuide() {
    while (!TryStart())
        co_await WaitFrame();
}

Routine CGuide_Subbranch::OnStartGuide_Loop() {
    HideHandTipClick();
    // The button is used without a check right after this wait, so it must exist as well as be
    // visible.
    co_await WaitUntil([] {
        const auto button = FuncButton_Subbranch::Instance();
        return button && button->GetNode().IsActiveInTree();
    });
    co_await IWaitUntilClickButton(FuncButton_Subbranch::Instance()->GetButton(), "cguide_2401");
    // The view alone is not enough: the session must also report that the map has finished
    // opening.
    co_await WaitUntil([] { return Subbranch::Session().mapOpenOK && SubbranchMapView::Find(); });
    // A missing city record counts as not bought. An owner skips straight to entering the city.
    if (const auto* city = ChengDu(); !city || !city->hasBuyFlagShip)
        co_await BuyFlagship();
    // The button is fetched again after the purchase instead of being kept from BuyFlagship.
    co_await WaitUntil([] { return static_cast<bool>(ChengDuOnTheMap()); });
    co_await IWaitUntilClickButton(ChengDuOnTheMap(), "cguide_2403");
    co_await WaitSeconds(1);
    SetNext();
}

// Clicks the same city button as the caller does later; while the flagship is unbought, this click
// is expected to bring up the unlock popup.
Routine CGuide_Subbranch::BuyFlagship() {
    co_await WaitUntil([] { return static_cast<bool>(ChengDuOnTheMap()); });
    co_await IWaitUntilClickButton(ChengDuOnTheMap(), "cguide_2402");
    Ref<Pop_SubbranchUnlockCity> popup;
    while (!popup) {
        const Ref<PopBase> shown = PopManager::Instance().GetActive(PopName::Pop_SubbranchUnlockCity);
        // A popup that is active but does not yet report IsOpening() is treated as absent, and the
        // loop looks again after the pause.
        popup = shown && shown->IsOpening() ? shown.As<Pop_SubbranchUnlockCity>()
                                            : Ref<Pop_SubbranchUnlockCity>();
        if (!popup)
            co_await WaitSeconds(kSlowPoll);
    }
    co_await IWaitUntilClickTarget(Ref<UIButton>(popup->GetPurchaseButton()->GetButton()), "");
    co_await WaitSeconds(kSlowPoll);
}

void CGuide_Subbranch2::OnEnable() {
    BaseGuidePoint::OnEnable();
    EventCenter::AddEvent(this, "OpenFlagship", [this] {
        if (const Ref<GuideManager> guides = GuideManager::Find())
            guides->StartGuide(GetGuideGroupType());
    });
    // The event may arrive while no routine is waiting for it, so it is kept in a flag that
    // HireFirstManager clears and polls.
    EventCenter::AddEvent(this, "NewShopManagerUnlockViewClose",
                          [this] { newShopManagerUnlockViewClose = true; });
}

Routine CGuide_Subbranch2::OnStartGuide_Loop() {
    HideHandTipClick();
    Ref<Node> floor;
    // The flagship view and its ground floor may appear at different times; either one missing
    // means another round.
    while (!floor) {
        const Ref<SubbranchFlagshipStoreView> flagship = SubbranchFlagshipStoreView::Find();
        floor = flagship ? flagship->GetNode().FindDescendant("StorefrontsView_0") : Ref<Node>();
        if (!floor)
            co_await WaitSeconds(kPoll);
    }
    // May be empty, which is why the level step checks it before asking for the price button.
    const Ref<SubbranchStorefrontView> storefront = floor->Get<SubbranchStorefrontView>();
    // Reads ChengDu() without a null check, so it may only be called after the wait for the city's
    // record below.
    const auto builtFloors = [] {
        int built = 0;
        for (const auto& each : ChengDu()->storefronts)
            built += each.hasBuild ? 1 : 0;
        return built;
    };

    co_await WaitUntil([] { return ChengDu() && !ChengDu()->storefronts.empty(); });
    if (!ChengDu()->storefronts.front().hasBuild) {
        co_await IWaitUntilClickButton(ButtonUnder(floor, "Build"), "cguide_2501");
        co_await WaitSeconds(1);
        Ref<Pop_SubbranchStyleSelectList> list;
        while (!list) {
            const Ref<PopBase> shown =
                PopManager::Instance().GetActive(PopName::Pop_SubbranchStyleSelectList);
            list = shown && shown->IsOpening() ? shown.As<Pop_SubbranchStyleSelectList>()
                                               : Ref<Pop_SubbranchStyleSelectList>();
            if (!list)
                co_await WaitSeconds(kPoll);
        }
        // Needs at least six cells for index 5 to exist. A shorter list skips the pointer and
        // leaves the choice of style to the player.
        if (list->GetCells().size() > kTutorialStyleCell)
            co_await IWaitUntilClickTarget(list->GetCells()[kTutorialStyleCell]->GetBuildButton(), "");
        HideHandTipClick();
    }

    // Waits for income only with a single floor that is built and has no manager. A save with a
    // second floor, or with a manager, is past this step.
    if (ChengDu()->storefronts.size() == 1 && builtFloors() == 1 && !OwnsShopManager()) {
        SetGuideText("等待领取收益");
        // Searches for the hint on each check, since it may be missing or hidden until there is
        // income to collect.
        co_await WaitUntil([floor] {
            const Ref<Node> hint = floor->FindDescendant("ClaimHint");
            return hint && hint->IsActiveInTree();
        });
        HideGuideText();
    }

    // A floor already above level 1 skips both collecting and upgrading.
    if (ChengDu()->storefronts.front().level <= 1 && !OwnsShopManager()) {
        co_await IWaitUntilClickButton(ButtonUnder(floor, "ClickStore"), "cguide_2502");
        co_await WaitSeconds(kSlowPoll);
        if (storefront)
            co_await IWaitUntilClickButton(Ref<UIButton>(storefront->GetPriceButton()->GetButton()),
                                           "cguide_2503");
    }
    // An owned manager ends the tutorial here, before hiring and placing, even if he has not been
    // put to work.
    if (OwnsShopManager()) {
        SetNext();
        co_return;
    }
    co_await HireFirstManager();
    co_await WaitSeconds(kSlowPoll);
    // Opens the manager list that PlaceFirstManager then waits for, so this click has to come
    // first.
    co_await IWaitUntilClickButton(ButtonUnder(floor, "ClickShopManager"), "");
    co_await PlaceFirstManager();
    SetNext();
}

Routine CGuide_Subbranch2::HireFirstManager() {
    // Cleared before the hire, as an earlier closing of that view may have left it set; the wait
    // below would then end at once.
    newShopManagerUnlockViewClose = false;
    // The button's instance is used unchecked on the next line, so it must exist first.
    co_await WaitUntil([] { return static_cast<bool>(FuncButton_Subbranch_FindShopManager::Instance()); });
    co_await IWaitUntilClickButton(
        Ref<UIButton>(FuncButton_Subbranch_FindShopManager::Instance()->GetButton()), "cguide_2504");
    Ref<Pop_SubbranchFindShopManager> hiring;
    while (!hiring) {
        const Ref<PopBase> shown = PopManager::Instance().GetActive(PopName::Pop_SubbranchFindShopManager);
        hiring = shown && shown->IsOpening() ? shown.As<Pop_SubbranchFindShopManager>()
                                             : Ref<Pop_SubbranchFindShopManager>();
        if (!hiring)
            co_await WaitSeconds(kPoll);
    }
    co_await WaitSeconds(kSlowPoll);
    co_await IWaitUntilClickTarget(hiring->GetNormalButton(), "");
    // The résumé takes the taps while it plays; the mask comes back once it has been closed.
    if (const Ref<GuideManager> guides = GuideManager::Find())
        guides->GetMask().GetNode().SetActive(false);
    co_await WaitUntil([this] { return newShopManagerUnlockViewClose; });
    if (const Ref<GuideManager> guides = GuideManager::Find())
        guides->GetMask().GetNode().SetActive(true);
    // The popup may have gone during the long wait for the résumé, so it is checked again before
    // its close button is used.
    if (hiring)
        co_await IWaitUntilClickTarget(hiring->GetCloseButton(), "");
    HideHandTipClick();
}

Routine CGuide_Subbranch2::PlaceFirstManager() {
    Ref<Pop_SubbranchShopManagerSelectList> list;
    while (!list) {
        const Ref<PopBase> shown =
            PopManager::Instance().GetActive(PopName::Pop_SubbranchShopManagerSelectListView);
        list = shown && shown->IsOpening() ? shown.As<Pop_SubbranchShopManagerSelectList>()
                                           : Ref<Pop_SubbranchShopManagerSelectList>();
        if (!list)
            co_await WaitSeconds(kPoll);
    }
    co_await WaitSeconds(kSlowPoll);
    co_await IWaitUntilClickButton(ButtonUnder(list->GetNode(), "SubbranchStoreManagerView"), "cguide_2505");
    HideHandTipClick();
    Ref<StackPop_SubbranchShopManagerSelect> card;
    while (!card) {
        // The card comes from the other popup manager and is tested only for existing, not for
        // IsOpening(); the pause after the loop gives it time to settle.
        card = StackPopManager::Instance().GetInstance<StackPop_SubbranchShopManagerSelect>(
            StackPopEnum::StackPop_SubbranchShopManagerSelect);
        if (!card)
            co_await WaitSeconds(kPoll);
    }
    co_await WaitSeconds(kSlowPoll);
    co_await IWaitUntilClickTarget(Ref<UIButton>(card->GetAssignButton().GetButton()), "");
    HideHandTipClick();
    // Two more clicks have passed since the list was found, so it is checked again before its
    // close button is used.
    if (list)
        co_await IWaitUntilClickButton(list->GetCloseButton(), "cguide_2506");
    HideHandTipClick();
}

} // namespace quorin
