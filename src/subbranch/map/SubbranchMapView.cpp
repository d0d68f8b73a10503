/*
 * Draws the map of cities with its income panel, and pays out the waiting diamonds after an
 * advert. Tick rereads the save once a second and hands it to the city items and panel rows, so a
 * purchase made elsewhere shows on the next pass without being announced. StateOf turns a save
 * record into one of five looks, and a city item compares it with its last look to notice a new
 * flagship. The session's mapIsOpen is set on the way in and cleared on the way to the hall. A
 * city's enum value is also its index among items, paths and rows, so those lists must keep the
 * enum's order.
 */
#include "subbranch/map/SubbranchMapView.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/base/GameRootManager.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "core/time/TrustedTime.h"
#include "core/tools/Tools.h"
#include "economy/CenterMessages.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "screens/hud/HudCounters.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/popups/Pop_SubbranchUnlockCity.h"
#include "subbranch/rules/SubbranchCityUnlock.h"
#include "subbranch/rules/SubbranchFormula.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"
#include "ui/buttons/UIButton.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/views/TransitionTool.h"
#include "ui/views/WindowManager.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace quorin {

REGISTER_COMPONENT(SubbranchMapCityItemView)
REGISTER_COMPONENT(SubbranchAwardView)
REGISTER_COMPONENT(SubbranchMapView)

namespace {

using Award = SubbranchPlaceAwardUtility;

/// The seconds in which a newly unlocked city shows its burst before it settles.
constexpr float kUnlockShowSeconds = 1.5f;
constexpr float kCelebrationSeconds = 2.4f;
constexpr float kCelebrationGrow = 0.45f;
constexpr float kCelebrationTurn = 90;

// Without a current time nothing counts as owed, so the bubble, the row and the dot stay hidden
// until a time is known.
std::int64_t OwedAt(SubbranchCity city) {
    const auto now = Subbranch::Now();
    return now ? Award::GetTotalOfflineAwardAmount(city, *now) : 0;
}

// The checks run from the earliest stage to the latest, and the first that fails names the look. A
// record with isPlayUnlockAnim set but no flagship gives UnlockAreadyPlayUnlockAnimNoFlagShip,
// whatever the city may be owed.
SubbranchCityStatusEnum StateOf(SubbranchCity city) {
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return SubbranchCityStatusEnum::Locked;
    if (!record->isPlayUnlockAnim)
        return SubbranchCityStatusEnum::UnlockNotPlayUnlockAnim;
    if (!record->hasBuyFlagShip)
        return SubbranchCityStatusEnum::UnlockAreadyPlayUnlockAnimNoFlagShip;
    // The bubble needs leave from GetIfAllowPopPlaceAward as well as an amount above zero. The dot
    // in RefreshPanel looks at the amount alone, so it can be lit while no city shows a bubble.
    const bool hasBonus = Award::GetIfAllowPopPlaceAward(city) && OwedAt(city) > 0;
    return hasBonus ? SubbranchCityStatusEnum::UnlockFlagShipHaveDiamond
                    : SubbranchCityStatusEnum::UnlockFlagShipNoDiamond;
}

} // namespace

void SubbranchMapCityItemView::Refresh(SubbranchCity city) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    if (!row)
        return;
    // The last look is kept before it is overwritten, since the difference between the two is the
    // sole sign of a purchase.
    const SubbranchCityStatusEnum before = m_State;
    m_State = StateOf(city);
    // Both flagship looks count as bought. Diamonds that arrive or are collected move a city
    // between looks 3 and 4, and that must not set off the fanfare; a step from 2 to 3 or 4 does.
    const bool flagshipBefore = before == SubbranchCityStatusEnum::UnlockFlagShipNoDiamond ||
                                before == SubbranchCityStatusEnum::UnlockFlagShipHaveDiamond;
    const bool flagshipNow = m_State == SubbranchCityStatusEnum::UnlockFlagShipNoDiamond ||
                             m_State == SubbranchCityStatusEnum::UnlockFlagShipHaveDiamond;
    // Only a purchase made while the map is shown is celebrated, not a flagship bought long ago.
    if (m_Shown && GetNode().IsActiveInTree() && !flagshipBefore && flagshipNow &&
        before != SubbranchCityStatusEnum::Locked)
        StartRoutine(CelebrateFlagship());
    // Set after the test above, so the first refresh, which starts from the default Locked look,
    // merely records where the city stands.
    m_Shown = true;
    ShowDevIncome(city);
    m_ZoneIcon->SetSprite(row->MapCityIconResName);
    m_ZoneIcon->SetEffect(m_State == SubbranchCityStatusEnum::Locked ? ImageEffect::Grey : ImageEffect::None);
    m_CityName->SetText(ToLanguage(row->CityNameID));
    // The count is asked for only when the city has a record; a locked city reads as none bought,
    // such as "0/5" with five rivals in its table row.
    const int bought = Subbranch::GetCityUserData(city) ? Subbranch::GetEnemyStoreHasBuyCount(city) : 0;
    m_ProgressText->SetText(Format("{0}/{1}", bought, row->EnemyCfgs.size()));
    m_Looks->Display(m_State);

    // The burst of a new city plays once; then it waits for its flagship.
    if (m_State == SubbranchCityStatusEnum::UnlockNotPlayUnlockAnim && !m_Unlocking) {
        // Tick refreshes the city again within the 1.5 seconds, and this flag keeps it from
        // starting a second wait. OnDisable clears it, so a city whose burst is still unrecorded
        // starts over at the next showing.
        m_Unlocking = true;
        // The city is passed as an argument, not captured: a coroutine copies its parameters into
        // its own frame, while captures would die with this temporary lambda at the first wait.
        StartRoutine([](SubbranchCity unlocked) -> Routine {
            co_await WaitSeconds(kUnlockShowSeconds);
            // The record is looked up anew after the wait, so no pointer into the save is held
            // while other code runs.
            if (SubbranchUserData_City* record = Subbranch::GetCityUserData(unlocked)) {
                record->isPlayUnlockAnim = true;
                Subbranch::SaveMainUserData();
            }
        }(city));
    }
}

// The small starting scales are set before the tweens begin, so the light and the flag grow from
// there. Their growth and the building's punch run side by side, and the wait at the end decides
// only when the light goes out; OnDisable puts it out too if the map is left earlier.
Routine SubbranchMapCityItemView::CelebrateFlagship() {
    MAudioManager::Instance().PlaySound("SoundEffect_FlagshipOpen");
    m_Celebration->SetActive(true);
    m_Celebration->SetScale(0.3f);
    Tweens::Scale(*m_Celebration, 1.0f, kCelebrationGrow).SetEase(Ease::OutBack);
    Tweens::Rotate(*m_Celebration, kCelebrationTurn, kCelebrationSeconds);
    m_Flag->SetScale(0.2f);
    Tweens::Scale(*m_Flag, 1.0f, kCelebrationGrow).SetEase(Ease::OutBack);
    Tweens::PunchScale(m_ZoneIcon->GetNode(), {0.12f, 0.12f}, kCelebrationGrow * 2);
    co_await WaitSeconds(kCelebrationSeconds);
    m_Celebration->SetActive(false);
}

void SubbranchMapCityItemView::ShowDevIncome(SubbranchCity city) {
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    m_DevIncomePill->SetActive(Tools::IsDev() && record);
    if (!Tools::IsDev() || !record)
        return;
    // The sum is the city's stored rival income plus what each flagship floor yields with its
    // buffs.
    float perSecond = static_cast<float>(record->curEnemyStoreAwardPerSec);
    for (int floor = 0; floor < kFlagshipFloors; ++floor)
        perSecond += SubbranchFormula::GetPerSecOfflineAwardWithBuff(city, floor);
    constexpr float kWholeAbove = 1000;
    // Below 1000 two decimals are shown, so 12.5 keeps its fraction; from 1000 on the value
    // becomes a whole number in short form. The saturating cast matters because a plain cast of a
    // float too large for 64 bits is undefined.
    m_DevIncome->SetText((perSecond < kWholeAbove ? ShownFixed(perSecond, 2)
                                                  : ToBigNumStr(SaturatingCast<std::int64_t>(perSecond))) +
                         "/s");
}

void SubbranchAwardView::Refresh(SubbranchCity city, std::int64_t amount) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    GetNode().SetActive(row && amount > 0);
    if (!row || amount <= 0)
        return;
    m_CityName->SetText(ToLanguage(row->CityNameID));
    m_Amount->SetText(ToBigNumStr(amount));
    // Tick comes here every second, but the countdown is set up only when the row is given another
    // city. The remembered city starts empty, so the first refresh with an amount sets it up as
    // well.
    if (std::exchange(m_CountedCity, city) != city)
        m_DoubleCountdown->Init([city] { return Subbranch::GetDoubleIncomeSecondsLeft(city); }, "x2 {0}");
}

Ref<SubbranchMapView> SubbranchMapView::Find() {
    const Ref<SubbranchMapView> map =
        WindowManager::Instance().GetActive<SubbranchMapView>(WindowName::SubbranchMapView);
    return map && map->IsOpen() ? map : Ref<SubbranchMapView>();
}

// On the way from another chain screen, closePrev runs before the map opens, with no fade. From
// the hall, mapIsOpen is set at once, while the camera move and the window wait for the
// transition's callback.
Ref<SubbranchMapView> SubbranchMapView::Open(From from, Callback<> closePrev) {
    SubbranchSession& session = Subbranch::Session();
    session.mapOpenOK = false;
    if (from == From::ChainScreen) {
        closePrev();
        MOpenView();
    } else {
        session.mapIsOpen = true;
        TransitionTool::Instance().PlayNoraml(Callback<>::Unowned([] {
            GameRootManager::Instance().MainViewMoveCameraOutside();
            MOpenView();
            TransitionTool::Instance().HideNoraml();
            Subbranch::Session().mapOpenOK = true;
        }));
    }
    return WindowManager::Instance().GetActive<SubbranchMapView>(WindowName::SubbranchMapView);
}

void SubbranchMapView::MOpenView() {
    // However the player came, from the hall or from a flagship that a tutorial opened: the hall's news waits
    // for the hall.
    Subbranch::Session().mapIsOpen = true;
    // Must come before the window opens: the first city is granted here, and the map's Open counts
    // the cities to work out the progress.
    SubbranchCityUnlock::CheckDeafultUnlock();
    WindowManager::Instance().Open(WindowName::SubbranchMapView);
}

void SubbranchMapView::Open() {
    // Runs ahead of the count below, so a city unlocked by this check is already included.
    SubbranchCityUnlock::CheckNewUnlockCity();
    if (const auto now = Subbranch::Now())
        Award::UpdateAllEnemyStoreBenifet(*now);
    SubbranchUserData& chain = GameDataManager::SubbranchUserData();
    // Progress is the index of the last unlocked city: three records give 2. The save is written
    // only when the number has changed, not at each opening.
    if (const int progress = static_cast<int>(chain.cities.size()) - 1;
        chain.unlockCityProgress != progress) {
        chain.unlockCityProgress = progress;
        chain.SaveData();
    }
    WindowBase::Open();
    Subbranch::ShowHallHud(false);
}

void SubbranchMapView::Close() {
    SetPanel(false);
    WindowBase::Close();
    // The hall's HUD comes back only if no flagship is on screen; otherwise the player is still
    // inside the chain.
    if (!SubbranchFlagshipStoreView::Find())
        Subbranch::ShowHallHud(true);
}

void SubbranchMapView::CloseView() {
    WindowManager::Instance().Close(WindowName::SubbranchMapView);
}

void SubbranchMapView::CloseAndGoToHall(Callback<> action) {
    // The action is copied into the callback because the fade finishes after this call has
    // returned. Both the map and any flagship are closed before the main view is reset, and the
    // action is handed on to the fade's end.
    TransitionTool::Instance().PlayNoraml(Callback<>::Unowned([action] {
        Subbranch::Session().mapIsOpen = false;
        CloseView();
        SubbranchFlagshipStoreView::CloseView();
        GameRootManager::Instance().ResetMainView();
        TransitionTool::Instance().HideNoraml(action);
    }));
}

void SubbranchMapView::OnBuilt() {
    WindowBase::OnBuilt();
    // Read once, before SetPanel first moves the panel. Taken later, it could be a point halfway
    // through a slide, and the panel would come to rest there.
    m_PanelOnX = m_Panel->GetAnchoredPosition().x;
}

void SubbranchMapView::OnEnable() {
    WindowBase::OnEnable();
    m_LeftButton->onClick.Add(this, [] { CloseAndGoToHall(); });
    m_RightButton->onClick.Add(this, [this] { SetPanel(true); });
    m_PanelMask->onClick.Add(this, [this] { SetPanel(false); });
    m_ClaimAll->onClick.Add(this, &SubbranchMapView::OnClaimAll);
    // The position in the list is taken as the city itself, so the button at index 2 opens the
    // city whose enum value is 2.
    for (std::size_t index = 0; index < m_Cities.size(); ++index)
        m_Cities[index]->GetButton()->onClick.Add(this,
                                                  [this, index] { OnClickCity(static_cast<City>(index)); });
    StartRoutine(Tick());
}

void SubbranchMapView::OnDisable() {
    WindowBase::OnDisable();
    // Takes back what OnEnable added; handlers left in place would be added a second time at the
    // next showing.
    m_LeftButton->onClick.RemoveAllOf(this);
    m_RightButton->onClick.RemoveAllOf(this);
    m_PanelMask->onClick.RemoveAllOf(this);
    m_ClaimAll->onClick.RemoveAllOf(this);
    for (const auto& city : m_Cities)
        city->GetButton()->onClick.RemoveAllOf(this);
}

Routine SubbranchMapView::Tick() {
    constexpr float kTickSeconds = 1;
    while (true) {
        RefreshMapView();
        RefreshPanel();
        co_await WaitSeconds(kTickSeconds);
    }
}

void SubbranchMapView::RefreshMapView() {
    for (const City city : EnumValues<City>()) {
        const auto index = static_cast<std::size_t>(city);
        if (index < m_Cities.size())
            m_Cities[index]->Refresh(city);
        // Called outside the bounds check because TogglePath makes its own; a city may have a path
        // but no item, or the reverse.
        TogglePath(city, Subbranch::GetCityUserData(city) != nullptr);
    }
}

void SubbranchMapView::RefreshPanel() {
    bool anyOwed = false;
    for (const City city : EnumValues<City>()) {
        const std::int64_t owed = OwedAt(city);
        // The dot gathers every city, including one without a row in the panel.
        anyOwed = anyOwed || owed > 0;
        if (const auto index = static_cast<std::size_t>(city); index < m_Rows.size())
            m_Rows[index]->Refresh(city, owed);
    }
    m_IncomeDot->SetActive(anyOwed);
}

void SubbranchMapView::TogglePath(City city, bool isOn) {
    const auto index = static_cast<std::size_t>(city);
    if (index >= m_MapPath.size() || !m_MapPath[index])
        return;
    for (const Ref<Node>& stone : m_MapPath[index]->GetChildren()) {
        // A stone's first child is its closed look and the second its open one. Stones with fewer
        // than two children are left as they are.
        const auto& looks = stone->GetChildren();
        if (looks.size() >= 2) {
            looks[0]->SetActive(!isOn);
            looks[1]->SetActive(isOn);
        }
    }
}

Ref<SubbranchMapCityItemView> SubbranchMapView::GetItem(City city) const {
    const auto index = static_cast<std::size_t>(city);
    return index < m_Cities.size() ? m_Cities[index] : Ref<SubbranchMapCityItemView>();
}

Ref<UIButton> SubbranchMapView::GetCityButton(City city) const {
    const Ref<SubbranchMapCityItemView> item = GetItem(city);
    return item ? item->GetButton() : Ref<UIButton>();
}

// A city with a flagship is entered, and one merely unlocked offers its purchase. A locked city
// shows its own hint, or the hint of the city before it when its own is empty; the first city has
// none before it and stays silent.
void SubbranchMapView::OnClickCity(City city) {
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (record && record->hasBuyFlagShip) {
        Subbranch::Session().currentCity = city;
        SubbranchFlagshipStoreView::Open(city, Callback<>::Unowned([] { CloseView(); }));
    } else if (record) {
        Pop_SubbranchUnlockCity::Open(city);
    } else if (const int order = static_cast<int>(city); order > 0) {
        if (const SubbranchCfg* previous = Subbranch::GetCityConfig(static_cast<City>(order - 1)))
            TellPlayer(Subbranch::GetCityConfig(city)->UnlockHint.empty()
                           ? previous->UnlockHint
                           : Subbranch::GetCityConfig(city)->UnlockHint);
    }
}

void SubbranchMapView::SetPanel(bool isOn) {
    // The panel slides in from the right edge, and out again, over a dimmed map.
    constexpr float kFadeTime = 0.3f;
    constexpr float kOffScreen = 420;
    if (isOn == m_PanelIsOn)
        return;
    m_PanelIsOn = isOn;
    // An unfinished slide out would otherwise pull against the new one and hide the panel at its
    // end, just after it was opened again.
    Tweens::KillAll(*m_Panel);
    Node& panel = *m_Panel;
    if (isOn) {
        // The rows are brought up to date before they slide in, so they don't show amounts from
        // the last tick.
        RefreshPanel();
        panel.SetActive(true);
        panel.SetAnchoredPosition({m_PanelOnX + kOffScreen, panel.GetAnchoredPosition().y});
        Tweens::MoveAnchoredX(panel, m_PanelOnX, kFadeTime);
    } else if (IsOpen() && panel.IsActiveInTree()) {
        Tweens::MoveAnchoredX(panel, m_PanelOnX + kOffScreen, kFadeTime).OnComplete(Callback<>(this, [this] {
            m_Panel->SetActive(false);
        }));
    } else {
        // With the window closed or the panel out of sight there is nothing to animate, so it is
        // hidden at once.
        panel.SetActive(false);
    }
    m_PanelMask->GetNode().SetActive(isOn);
}

void SubbranchMapView::OnClaimAll() {
    // The advert may pay after the map has closed: the claim needs nothing of the window.
    AdsPlayManager::Reward().Play(Callback<>::Unowned(&SubbranchMapView::ClaimAllAfterAdvert),
                                  "全国地图双倍领取");
}

// The time is read once, so all cities are settled to the same moment. Without a time nothing is
// paid, though an open map is still refreshed. Payments of 100, 0 and 250 end in one message for
// 350, and a total of zero gives no message.
void SubbranchMapView::ClaimAllAfterAdvert() {
    const auto now = Subbranch::Now();
    if (now) {
        std::int64_t total = 0;
        const auto& cities = GameDataManager::SubbranchUserData().cities;
        for (std::size_t position = 0; position < cities.size(); ++position) {
            const SubbranchCfg* row = Subbranch::GetCityConfigByID(cities[position].ID);
            if (!row)
                continue;
            const auto city = static_cast<City>(row->OrderInMap);
            const std::int64_t paid = Award::WordMapClaimTotalAward(city, true, *now);
            total += paid;
            Award::RecordOffline(city);
            // The diamonds fly from the city's line of the panel.
            const Ref<SubbranchMapView> map = Find();
            const Ref<FuncButton_Diamond> counter = FuncButton_Diamond::Instance();
            // Only the flight of diamonds depends on the map being open; the payment above has
            // been made either way.
            if (paid > 0 && map && counter && row->OrderInMap < std::ssize(map->m_Rows))
                counter->FlyDiamondToUI(Ref<Node>(map->m_Rows[row->OrderInMap]->GetNode()));
        }
        if (total > 0)
            TellPlayer(Format(ToLanguage("AddDiamond_Format1"), ToBigNumStr(total)));
    }
    // Looked up again after the payments, and refreshed now so that the rows and bubbles don't
    // wait for the next tick.
    if (const Ref<SubbranchMapView> map = Find()) {
        map->RefreshPanel();
        map->RefreshMapView();
    }
}

} // namespace quorin
