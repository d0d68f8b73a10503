/*
 * Runs the window around one city's flagship. A fade covers the screen, the window opens and hooks
 * up its buttons, then Show sets the city, settles the income made while away and puts in the
 * city's building, whose floors run themselves from there. The session's current city and open
 * flag are shared with the other screens: leaving the game or closing the window records offline
 * income for the current city, and closing does so only while the flag is up. Opening and coming
 * back from the background go through the same offer of that income.
 */
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/base/GameRootManager.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/time/TrustedTime.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/flagship/SubbranchFlagshipSkinView.h"
#include "subbranch/flagship/SubbranchStorefrontView.h"
#include "subbranch/map/SubbranchMapView.h"
#include "subbranch/popups/Pop_SubbranchAssetsList.h"
#include "subbranch/popups/Pop_SubbranchClaimOffline.h"
#include "subbranch/popups/Pop_SubbranchDoubleFloorAward.h"
#include "subbranch/popups/Pop_SubbranchSetName.h"
#include "subbranch/rules/StorefrontFloor.h"
#include "subbranch/rules/SubbranchCityUnlock.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"
#include "ui/buttons/UIButton.h"
#include "ui/views/TransitionTool.h"
#include "ui/views/WindowManager.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

namespace quorin {

REGISTER_COMPONENT(SubbranchFlagshipStoreView)

namespace {

using Award = SubbranchPlaceAwardUtility;
constexpr const char* kSkinPrefix = "SubbranchFlagshipSkinView_";

/// The double income opens with the second floor of the first city.
bool DoubleIncomeIsOpen() {
    // Floors count from 0, so 1 is the second.
    return GameDataManager::SubbranchUserData().IsForntBuy(SubbranchCity::ChengDu, 1);
}

} // namespace

Ref<SubbranchFlagshipStoreView> SubbranchFlagshipStoreView::Find() {
    // An active window counts only if it also says it is open, so callers have a single test to
    // make: null or not.
    const Ref<SubbranchFlagshipStoreView> window =
        WindowManager::Instance().GetActive<SubbranchFlagshipStoreView>(
            WindowName::SubbranchFlagshipStoreView);
    return window && window->IsOpen() ? window : Ref<SubbranchFlagshipStoreView>();
}

Ref<SubbranchFlagshipStoreView> SubbranchFlagshipStoreView::OpenView(City city, Callback<> onStartLoad) {
    // Set before Open, because Show fills in the current city only when there is none and would
    // otherwise leave the previous one standing.
    Subbranch::Session().currentCity = city;
    return Open(city, std::move(onStartLoad));
}

Ref<SubbranchFlagshipStoreView> SubbranchFlagshipStoreView::Open(City city, Callback<> onStartLoad) {
    // Raised before the fade, so the flag already holds while the window is still to come; the
    // window's own Open raises it again.
    Subbranch::Session().flagshipIsOpen = true;
    // The callback runs later, out of the transition, so it carries copies of the city and of
    // `onStartLoad` instead of references to this call's arguments.
    TransitionTool::Instance().PlayNoraml(Callback<>::Unowned([city, onStartLoad] {
        // Whichever screen comes first grants the first city in full.
        SubbranchCityUnlock::CheckDeafultUnlock();
        GameRootManager::Instance().MainViewMoveCameraOutside();
        if (const Ref<SubbranchFlagshipStoreView> window =
                WindowManager::Instance().Open<SubbranchFlagshipStoreView>(
                    WindowName::SubbranchFlagshipStoreView))
            window->Show(city);
        // Called whether or not a window came back, and before the fade lifts, so what the caller
        // changes here stays behind it.
        onStartLoad();
        // The flagship's tutorial starts here, whichever way the player came.
        EventCenter::SendEvent("OpenFlagship");
        TransitionTool::Instance().HideNoraml();
    }));
    return WindowManager::Instance().GetActive<SubbranchFlagshipStoreView>(
        WindowName::SubbranchFlagshipStoreView);
}

void SubbranchFlagshipStoreView::CloseView() {
    if (Find())
        WindowManager::Instance().Close(WindowName::SubbranchFlagshipStoreView);
    // Lowered last: Close records the offline income only while the flag is up, so lowering it
    // first would lose that record. It is lowered even when no window is found, which covers a
    // call made during the fade.
    Subbranch::Session().flagshipIsOpen = false;
}

void SubbranchFlagshipStoreView::Open() {
    WindowBase::Open();
    Subbranch::ShowHallHud(false);
    Subbranch::Session().flagshipIsOpen = true;
    // Taking off this window's earlier handlers first keeps a second opening from making one tap
    // act twice.
    m_MapButton->onClick.RemoveAllOf(this);
    m_HallButton->onClick.RemoveAllOf(this);
    m_AssetsButton->onClick.RemoveAllOf(this);
    m_DoubleButton->onClick.RemoveAllOf(this);
    // The map gets CloseView as its callback; being static, it looks the window up again and needs
    // no pointer to this one.
    m_MapButton->onClick.Add(this, [] {
        SubbranchMapView::Open(SubbranchMapView::From::ChainScreen, Callback<>::Unowned([] { CloseView(); }));
    });
    m_HallButton->onClick.Add(this, [] { SubbranchMapView::CloseAndGoToHall(); });
    m_AssetsButton->onClick.Add(this, [] { Pop_SubbranchAssetsList::Open(); });
    m_DoubleButton->onClick.Add(this, &SubbranchFlagshipStoreView::OnClickDouble);
    // The button leads to the city's rival stores by itself, and shows their income once it is full.
    m_EnemyStoreButton->GetNode().SetActive(true);
    MEventCentre::RemoveListener(this);
    MEventCentre::AddListener(MEventType::OnAppAFK, this, &SubbranchFlagshipStoreView::OnAppAfk);
    // The lambda reads `m_City` each time it is asked, so the countdown follows whichever city
    // Show sets later.
    m_DoubleCountdown->InitById([this] { return Subbranch::GetDoubleIncomeSecondsLeft(m_City); }, {},
                                "UI_Flagship_Double");
    StartRoutine(TickLocks());
}

void SubbranchFlagshipStoreView::Show(City city) {
    m_City = city;
    // Only an empty session takes the city here; a current city that is already set stays.
    if (!Subbranch::Session().currentCity)
        Subbranch::Session().currentCity = city;
    StorefrontFloor::CompactFloors(city);
    // Before the floors start: a manned floor would collect its cycle at once, out of the time away.
    CheckAndOpenClaimOfflineAward();
    PlaceSkin();
}

void SubbranchFlagshipStoreView::PlaceSkin() {
    // Show can be called again for another city, so the building already standing goes before the
    // next one is made.
    if (m_Skin)
        m_Skin->GetNode().DestroyNow();
    // The name is the prefix plus the enum value's own name: ChengDu looks for
    // "SubbranchFlagshipSkinView_ChengDu". Renaming a city in the enum means renaming its template
    // too, or no building is placed.
    const Template* skin = App::Get<Assets>().FindTemplate(kSkinPrefix + EnumName(m_City));
    if (!skin)
        return;
    m_Skin = skin->Instantiate(m_Content).Get<SubbranchFlagshipSkinView>();
    m_Skin->SetFlagshipName(Subbranch::GetFlagshipName(m_City));
    // The button belongs to the building just made, so there is no earlier handler of this window
    // to remove.
    m_Skin->GetRenameButton()->onClick.Add(this, &SubbranchFlagshipStoreView::OnRename);
    m_EnemyStoreProgress->SetText(Format("{0}/{1}", Subbranch::GetEnemyStoreHasBuyCount(m_City),
                                         Subbranch::GetEnemyStoreConfigCount(m_City)));
    // A building with fewer storefronts still works: the missing index gives an empty Ref and that
    // floor is passed over.
    for (int floor = 0; floor < kFlagshipFloors; ++floor)
        if (const Ref<SubbranchStorefrontView> view = m_Skin->GetStorefontView(floor))
            view->Init(m_City, floor);
}

void SubbranchFlagshipStoreView::Close() {
    MEventCentre::RemoveListener(this);
    // Must come before the flag is lowered further down, since the flag is part of the condition.
    if (const auto city = Subbranch::Session().currentCity; city && Subbranch::Session().flagshipIsOpen)
        Award::RecordOffline(*city);
    if (m_Skin) {
        // DisInit ends each floor's routines and listeners before the building that holds the
        // floor is destroyed.
        for (int floor = 0; floor < kFlagshipFloors; ++floor)
            if (const Ref<SubbranchStorefrontView> view = m_Skin->GetStorefontView(floor))
                view->DisInit();
        m_Skin->GetNode().Destroy();
        m_Skin.Reset();
    }
    Subbranch::Session().flagshipIsOpen = false;
    WindowBase::Close();
    // With the map still there, the hall's counters stay hidden.
    if (!SubbranchMapView::Find())
        Subbranch::ShowHallHud(true);
}

void SubbranchFlagshipStoreView::RefreshView(bool resetModel) {
    // Show settles the offline income before the first building is placed, so a refresh asked for
    // then ends here; the floors read their records in Init instead.
    if (!m_Skin)
        return;
    for (int floor = 0; floor < kFlagshipFloors; ++floor)
        if (const Ref<SubbranchStorefrontView> view = m_Skin->GetStorefontView(floor))
            view->RefreshView(resetModel);
}

Ref<SubbranchStorefrontView> SubbranchFlagshipStoreView::GetStorefrontCtrl(int index) const {
    return m_Skin ? m_Skin->GetStorefontView(index) : Ref<SubbranchStorefrontView>();
}

void SubbranchFlagshipStoreView::CheckAndOpenClaimOfflineAward() {
    // The time can be missing. Nothing is then offered or claimed on this call.
    const auto now = Subbranch::Now();
    if (!now)
        return;
    if (Award::GetTotalOfflineAwardAmount(m_City, *now) <= 0)
        return;
    // Income goes one of two ways: through the popup, which gets the amount to show, or straight
    // to a claim for all floors. The same `now` serves the check, the amount and the claim, so
    // they agree on the length of the absence.
    if (Award::GetIfAllowPopPlaceAward(m_City)) {
        Pop_SubbranchClaimOffline::Open(m_City, *now,
                                        Award::GetTotalOfflineAwardTipViewAmountAndReset(m_City, *now));
        return;
    }
    Award::ClaimCityOfflineAwardAllFloor(m_City, *now);
    RefreshView(true);
}

void SubbranchFlagshipStoreView::OnAppAfk(const OnAppAFKArgs& args) {
    // Leaving only records; the rest of the method is for coming back.
    if (args.IsLeave) {
        if (const auto city = Subbranch::Session().currentCity)
            Award::RecordOffline(*city);
        return;
    }
    const auto now = Subbranch::Now();
    if (!now)
        return;
    // A true answer ends the matter here, so no second offer opens over the popup that took the
    // income.
    if (Pop_SubbranchClaimOffline::AddOfflineAwardInfo(*now))
        return;
    CheckAndOpenClaimOfflineAward();
    RefreshView(false);
}

void SubbranchFlagshipStoreView::OnRename() {
    // The player may confirm the name after the window has closed, so the callback finds the
    // window again instead of holding `this`. With no open window the name is dropped.
    Pop_SubbranchSetName::Open(Callback<const std::string&>::Unowned([](const std::string& name) {
        const Ref<SubbranchFlagshipStoreView> window = Find();
        if (!window)
            return;
        if (SubbranchUserData_City* record = Subbranch::GetCityUserData(window->m_City)) {
            record->flagshipName = name;
            Subbranch::SaveMainUserData();
        }
        // The record is saved first; the name on the building changes only if one is standing.
        if (window->m_Skin)
            window->m_Skin->SetFlagshipName(name);
    }));
}

void SubbranchFlagshipStoreView::OnClickDouble() {
    // Asked again at the tap and not read off the lock picture, which can be up to a second old.
    if (!DoubleIncomeIsOpen()) {
        TellPlayer("UI_NeedUnlockSecondFloor");
        return;
    }
    Pop_SubbranchDoubleFloorAward::Open(m_City);
}

Routine SubbranchFlagshipStoreView::TickLocks() {
    constexpr float kTickSeconds = 1;
    while (true) {
        // Both locks are polled, so a purchase or a gain in reputation shows within about a
        // second. The reputation test is strict: with a threshold of 100, 99 shows the lock and
        // 100 hides it.
        m_DoubleLock->SetActive(!DoubleIncomeIsOpen());
        m_AssetsLock->SetActive(GoodsBagUtility::Reputation().GetGoodsCount() <
                                Subbranch::Setting().ReputionUnlockMaket);
        co_await WaitSeconds(kTickSeconds);
    }
}

} // namespace quorin
