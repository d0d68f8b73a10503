/*
 * Shows a city's map of rival stores, with a button for a place and one that collects the income
 * of the stores bought. The controller knows the current city and refreshes the totals; the window
 * finds buttons, draws what it is given and passes taps on. InitCity comes first for a city, as it
 * fills the list that GetView and GetViewByIndex search. A button takes a state in two ways:
 * SetState shows it at once, while UpdateAnimState waits briefly and then plays the change.
 */
#include "subbranch/rivals/Window_SubbranchEnemyStoreMapView.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "core/events/EventCenter.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/BigNumTool.h"
#include "economy/CenterMessages.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/GuideHandTips.h"
#include "screens/hud/HudCounters.h"
#include "subbranch/rivals/SubbranchEnemyStoreMapViewController.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"
#include "ui/buttons/UIButton.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/views/WindowManager.h"

namespace quorin {

REGISTER_COMPONENT(SubbranchEnemyStoreMapItemView)
REGISTER_COMPONENT(EnemyStoreMapCities)
REGISTER_COMPONENT(Window_SubbranchEnemyStoreMapView)

namespace {

using Award = SubbranchPlaceAwardUtility;

constexpr const char* kMapTag = "分店";
constexpr float kUnlockDelay = 1.5f;
constexpr float kWinDelay = 0.3f;
constexpr float kTakeOverDelay = 0.1f;
constexpr int kOpenedTipLoops = 3;

const char* StateClip(EnemyStoreState state, bool isSpecialPlace) {
    switch (state) {
    case EnemyStoreState::Lock:
        return "Subbranch_Map_Location_Button_Locked";
    case EnemyStoreState::NeedPK:
        return isSpecialPlace ? "Subbranch_Map_Location_Button_Unlocked_SpecialPlace"
                              : "Subbranch_Map_Location_Button_Unlocked";
    case EnemyStoreState::NeedBuy:
        return "Subbranch_Map_Location_Button_PKWin";
    case EnemyStoreState::Buy:
        return "Subbranch_Map_Location_Button_TakeOver";
    }
    // The four states return above, so this is reached only by a value outside the enum.
    return "";
}

/// The looks of a button, by state; the debris store has its own when open.
std::string LooksOf(EnemyStoreState state, bool isSpecialPlace) {
    // In the other cases the looks go by the enum's own names, so renaming a state also means
    // renaming its entry in `m_Looks`.
    if (isSpecialPlace && state == EnemyStoreState::NeedPK)
        return "Special";
    return std::string(EnumName(state));
}

} // namespace

// ---- a button

void SubbranchEnemyStoreMapItemView::SetInit(std::string_view name, std::string_view icon,
                                             Callback<> onClick) {
    // Without a matching sprite the button keeps the picture it has.
    if (!icon.empty() && App::Get<Assets>().Has(AssetKind::Sprite, std::string(icon)))
        m_CityIcon->SetSprite(std::string(icon));
    m_NameText->SetText(std::string(name));
    // Clearing first keeps a second SetInit from adding a second listener, which would make one
    // tap run two handlers.
    m_Button->onClick.Clear();
    m_Button->onClick.Add(std::move(onClick));
}

void SubbranchEnemyStoreMapItemView::SetState(EnemyStoreState state, bool isSpecialPlace) {
    m_Looks->Display(LooksOf(state, isSpecialPlace));
    if (m_Animator)
        m_Animator->PlayFromStart(StateClip(state, isSpecialPlace));
}

void SubbranchEnemyStoreMapItemView::SetNote(std::string_view note) {
    m_NoteText->SetText(std::string(note));
}

void SubbranchEnemyStoreMapItemView::UpdateAnimState(EnemyStoreState state, bool isSpecialPlace) {
    if (state == EnemyStoreState::Lock)
        return;
    // Lock has already returned, so the last branch stands for Buy.
    const float delay = state == EnemyStoreState::NeedPK    ? kUnlockDelay
                        : state == EnemyStoreState::NeedBuy ? kWinDelay
                                                            : kTakeOverDelay;
    // On the button itself, so that the change dies with the map.
    StartRoutine([](Ref<SubbranchEnemyStoreMapItemView> self, EnemyStoreState to, bool special,
                    float seconds) -> Routine {
        // The values arrive as parameters because a coroutine copies those into its own frame.
        // Captures would belong to the lambda object, which is gone by the time the wait ends.
        co_await WaitSeconds(seconds);
        // Tested after the wait, since the button can disappear during it.
        if (!self)
            co_return;
        // The looks change before the animator is tested, so a button without one still shows its
        // new state.
        self->m_Looks->Display(LooksOf(to, special));
        if (!self->m_Animator)
            co_return;
        switch (to) {
        case EnemyStoreState::NeedPK:
            // Both flags are written each time, so one left from an earlier opening cannot stay
            // set beside the other.
            self->m_Animator->SetBool("Unlocked", !special);
            self->m_Animator->SetBool("UnlockedSpecial", special);
            self->m_Animator->PlayFromStart("Subbranch_Map_Location_Button_UnlockAnimation");
            // The debris store has just opened: the hand points the player to it.
            if (special)
                if (const Ref<GuideManager> guides = GuideManager::Find(); guides && guides->GetHandTips())
                    guides->GetHandTips()->PointAt(self->GetNode(), kOpenedTipLoops);
            break;
        case EnemyStoreState::NeedBuy:
            self->m_Animator->PlayFromStart("Subbranch_Map_Location_Button_PKwinAnimation");
            break;
        case EnemyStoreState::Buy:
            self->m_Animator->PlayFromStart("Subbranch_Map_Location_Button_TakeOverAnimation");
            break;
        case EnemyStoreState::Lock:
            break;
        }
    }(Ref<SubbranchEnemyStoreMapItemView>(this), state, isSpecialPlace, delay));
}

void EnemyStoreMapCities::OnBuilt() {
    GameBase::OnBuilt();
    // A list filled in beforehand is kept; the search through the children runs only when it is
    // empty.
    if (m_SubbranchEnemyStoreMapItemViews.empty())
        m_SubbranchEnemyStoreMapItemViews =
            GetNode().GetAllInChildren<SubbranchEnemyStoreMapItemView>(Search::All);
}

// ---- the window

Ref<Window_SubbranchEnemyStoreMapView> Window_SubbranchEnemyStoreMapView::Find() {
    const Ref<Window_SubbranchEnemyStoreMapView> window =
        WindowManager::Instance().GetActive<Window_SubbranchEnemyStoreMapView>(
            WindowName::Window_SubbranchEnemyStoreMapView);
    // A window that is active but not open counts as not found, so callers get an empty reference.
    return window && window->IsOpen() ? window : Ref<Window_SubbranchEnemyStoreMapView>();
}

void Window_SubbranchEnemyStoreMapView::Open() {
    WindowBase::Open();
    Subbranch::ShowHallHud(false);
    EventCenter::SendEvent("OpenSubbranchEnemyMapView");
}

void Window_SubbranchEnemyStoreMapView::OnEnable() {
    WindowBase::OnEnable();
    m_GetAward->onClick.Add(this, &Window_SubbranchEnemyStoreMapView::OnCollect);
    StartRoutine(Tick());
}

void Window_SubbranchEnemyStoreMapView::OnDisable() {
    WindowBase::OnDisable();
    m_GetAward->onClick.RemoveAllOf(this);
}

Routine Window_SubbranchEnemyStoreMapView::Tick() {
    constexpr float kTickSeconds = 1;
    while (true) {
        // The wait comes first, so this loop makes its first refresh one second after the window
        // is enabled.
        co_await WaitSeconds(kTickSeconds);
        SubbranchEnemyStoreMapViewController::Instance().RefreshTheCityEnemyTotalAward();
    }
}

void Window_SubbranchEnemyStoreMapView::OnCollect() {
    const SubbranchCity city = SubbranchEnemyStoreMapViewController::Instance().City();
    // Three checks can stop the claim. Having bought no store tells the player so, while an
    // unknown time or a claim that pays nothing ends quietly.
    if (Subbranch::GetEnemyStoreHasBuyCount(city) <= 0) {
        TellPlayer("暂无分店收益");
        return;
    }
    const auto now = Subbranch::Now();
    if (!now)
        return;
    if (Award::ClaimEnemyPartStoreAward(city, *now, false) <= 0)
        return;
    // Refreshes now, so the old total does not stay until the next tick. The flying diamonds come
    // after the claim and are only show: without a counter they are skipped and the claim stands.
    SubbranchEnemyStoreMapViewController::Instance().RefreshTheCityEnemyTotalAward();
    if (const Ref<FuncButton_Diamond> counter = FuncButton_Diamond::Instance())
        counter->FlyDiamondToUI(Ref<Node>(m_GetAward->GetNode()));
}

void Window_SubbranchEnemyStoreMapView::InitCity(Node& cityGroup) {
    // The index refers to the former city's buttons, so it is emptied before that group is
    // destroyed, and GetView rebuilds it when next called. Passing the group already shown keeps
    // it alive and just reads its buttons again.
    m_PlaceDic.clear();
    if (m_CityGroupInstance && m_CityGroupInstance.Get() != &cityGroup)
        m_CityGroupInstance->DestroyNow();
    m_CityGroupInstance = Ref<Node>(cityGroup);
    if (const Ref<EnemyStoreMapCities> cities = cityGroup.Get<EnemyStoreMapCities>())
        m_SubbranchEnemyStoreMapItemViews = cities->Views();
    else
        m_SubbranchEnemyStoreMapItemViews =
            cityGroup.GetAllInChildren<SubbranchEnemyStoreMapItemView>(Search::All);
}

void Window_SubbranchEnemyStoreMapView::SetBackButton(Callback<> onClick) {
    // Replaces the former handler instead of adding to it, so repeated calls leave a single one.
    m_BackFlagship->onClick.Clear();
    m_BackFlagship->onClick.Add(std::move(onClick));
}

void Window_SubbranchEnemyStoreMapView::SetAwardInfo(std::int64_t cur, std::int64_t max) {
    m_EnemyAewardInfo->SetText(ToBigNumStr(cur) + "/" + ToBigNumStr(max));
    // With a maximum of 0 there is nothing to count towards, and the label is hidden.
    m_EnemyAewardInfo->GetNode().SetActive(max > 0);
    m_GetAwardUIEff->SetActive(cur < 1);
}

void Window_SubbranchEnemyStoreMapView::SetMap(SubbranchCity city) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    if (!row)
        return;
    m_Title->SetText(ToLanguage(row->CityNameID));
    // If the sprite is missing, the former landmark stays although the title has already changed.
    if (App::Get<Assets>().Has(AssetKind::Sprite, row->MapCityIconResName))
        m_Landmark->SetSprite(row->MapCityIconResName);
}

Ref<SubbranchEnemyStoreMapItemView>
Window_SubbranchEnemyStoreMapView::GetView(std::string_view placeNameStr) {
    // A name that does not parse is logged and then looked up as Null, so it can still match a
    // button whose place is Null.
    SubbranchCityPlace place = SubbranchCityPlace::Null;
    if (const auto parsed = ParseEnum<SubbranchCityPlace>(placeNameStr))
        place = *parsed;
    else
        LLog::e(kMapTag, "无法将 " + std::string(placeNameStr) + " 转化为 SubbranchCityPlace");
    // Filled on the first call after InitCity. If two buttons share a place, the later one in the
    // list wins here.
    if (m_PlaceDic.empty())
        for (const auto& view : m_SubbranchEnemyStoreMapItemViews)
            if (view)
                m_PlaceDic[view->PlaceType()] = view;
    if (const auto found = m_PlaceDic.find(place); found != m_PlaceDic.end() && found->second)
        return found->second;
    // A second try through the list itself, for a place that the index lacks or whose entry is
    // empty.
    for (const auto& view : m_SubbranchEnemyStoreMapItemViews)
        if (view && view->PlaceType() == place)
            return view;
    if (m_SubbranchEnemyStoreMapItemViews.empty())
        LLog::e(kMapTag, "==SubbranchEnemyStoreMapView m_SubbranchEnemyStoreMapItemViews is NULL");
    LLog::e(kMapTag, "==SubbranchEnemyStoreMapView GetView Fail placeNameStr=" + std::string(placeNameStr));
    return {};
}

Ref<SubbranchEnemyStoreMapItemView> Window_SubbranchEnemyStoreMapView::GetViewByIndex(int index) const {
    // With 6 buttons, 0 to 5 are valid and any other index gives an empty reference. An entry in
    // range may be empty too, so callers test the result either way.
    if (index < 0 || index >= std::ssize(m_SubbranchEnemyStoreMapItemViews))
        return {};
    return m_SubbranchEnemyStoreMapItemViews[static_cast<std::size_t>(index)];
}

} // namespace quorin
