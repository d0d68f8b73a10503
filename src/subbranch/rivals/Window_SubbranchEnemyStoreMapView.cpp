#include "subbranch/rivals/Window_SubbranchEnemyStoreMapView.h"

#include "config/subbranch/BranchPKCfgs.h"
#include "config/subbranch/EnemyShopMgrCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/events/EventCenter.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/BigNumTool.h"
#include "core/tools/Tools.h"
#include "economy/CenterMessages.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/GuideHandTips.h"
#include "save/GameDataManager.h"
#include "screens/hud/HudCounters.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/rivals/Pop_SubbranchEnemyPKDebris.h"
#include "subbranch/rivals/SubbranchBuyEnemyStoreView.h"
#include "subbranch/rivals/SubbranchEnemyStoreChallengeView.h"
#include "subbranch/rivals/SubbranchEnemyStoreRules.h"
#include "subbranch/rules/SubbranchFormula.h"
#include "subbranch/rules/SubbranchHp.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"
#include "ui/buttons/UIButton.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/views/TransitionTool.h"
#include "ui/views/WindowManager.h"

namespace quorin {

REGISTER_COMPONENT(SubbranchEnemyStoreMapItemView)
REGISTER_COMPONENT(EnemyStoreMapCities)
REGISTER_COMPONENT(Window_SubbranchEnemyStoreMapView)

namespace {

namespace Rules = SubbranchEnemyStoreRules;
using Award = SubbranchPlaceAwardUtility;

constexpr const char* kMapTag = "分店";
constexpr const char* kCityTemplate = "SubbranchEnemyStoreMapCities_";
constexpr const char* kSpecialPlace = "SpecialPlace";
constexpr const char* kLockMessage = "需要收购<color=#62B8D5>{0}</color>";
constexpr int kSecondsPerMinute = 60;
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
    return "";
}

/// The looks of a button, by state; the debris store has its own when open.
std::string LooksOf(EnemyStoreState state, bool isSpecialPlace) {
    if (isSpecialPlace && state == EnemyStoreState::NeedPK)
        return "Special";
    return std::string(EnumName(state));
}

std::string NoteOf(SubbranchCity city, int index, EnemyStoreState state) {
    const SubbranchCfg_EnemyCfgs* store = GameDataManager::SubbranchCfgs().GetEnemyStore(city, index);
    if (!store)
        return "";
    switch (state) {
    case EnemyStoreState::NeedBuy:
        return ToBigNumStr(store->Price);
    case EnemyStoreState::Buy:
        return Format(ToLanguage("UI_BranchBenefit_Format1"),
                      ToBigNumStr(store->BenefitDiamond * kSecondsPerMinute));
    case EnemyStoreState::NeedPK:
        return ToLanguage("挑战");
    case EnemyStoreState::Lock:
        return "";
    }
    return "";
}

} // namespace

// ---- a button

void SubbranchEnemyStoreMapItemView::SetInit(std::string_view name, std::string_view icon,
                                             Callback<> onClick) {
    if (!icon.empty() && App::Get<Assets>().Has(AssetKind::Sprite, std::string(icon)))
        m_CityIcon->SetSprite(std::string(icon));
    m_NameText->SetText(std::string(name));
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
    const float delay = state == EnemyStoreState::NeedPK    ? kUnlockDelay
                        : state == EnemyStoreState::NeedBuy ? kWinDelay
                                                            : kTakeOverDelay;
    // On the button itself, so that the change dies with the map.
    StartRoutine([](Ref<SubbranchEnemyStoreMapItemView> self, EnemyStoreState to, bool special,
                    float seconds) -> Routine {
        co_await WaitSeconds(seconds);
        if (!self)
            co_return;
        self->m_Looks->Display(LooksOf(to, special));
        if (!self->m_Animator)
            co_return;
        switch (to) {
        case EnemyStoreState::NeedPK:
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
    if (m_SubbranchEnemyStoreMapItemViews.empty())
        m_SubbranchEnemyStoreMapItemViews =
            GetNode().GetAllInChildren<SubbranchEnemyStoreMapItemView>(Search::All);
}

// ---- the window

Ref<Window_SubbranchEnemyStoreMapView> Window_SubbranchEnemyStoreMapView::Find() {
    const Ref<Window_SubbranchEnemyStoreMapView> window =
        WindowManager::Instance().GetActive<Window_SubbranchEnemyStoreMapView>(
            WindowName::Window_SubbranchEnemyStoreMapView);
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
        co_await WaitSeconds(kTickSeconds);
        SubbranchEnemyStoreMapViewController::Instance().RefreshTheCityEnemyTotalAward();
    }
}

void Window_SubbranchEnemyStoreMapView::OnCollect() {
    const SubbranchCity city = SubbranchEnemyStoreMapViewController::Instance().City();
    if (Subbranch::GetEnemyStoreHasBuyCount(city) <= 0) {
        TellPlayer("暂无分店收益");
        return;
    }
    const auto now = Subbranch::Now();
    if (!now)
        return;
    if (Award::ClaimEnemyPartStoreAward(city, *now, false) <= 0)
        return;
    SubbranchEnemyStoreMapViewController::Instance().RefreshTheCityEnemyTotalAward();
    if (const Ref<FuncButton_Diamond> counter = FuncButton_Diamond::Instance())
        counter->FlyDiamondToUI(Ref<Node>(m_GetAward->GetNode()));
}

void Window_SubbranchEnemyStoreMapView::InitCity(Node& cityGroup) {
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
    m_BackFlagship->onClick.Clear();
    m_BackFlagship->onClick.Add(std::move(onClick));
}

void Window_SubbranchEnemyStoreMapView::SetAwardInfo(std::int64_t cur, std::int64_t max) {
    m_EnemyAewardInfo->SetText(ToBigNumStr(cur) + "/" + ToBigNumStr(max));
    m_EnemyAewardInfo->GetNode().SetActive(max > 0);
    m_GetAwardUIEff->SetActive(cur < 1);
}

void Window_SubbranchEnemyStoreMapView::SetMap(SubbranchCity city) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    if (!row)
        return;
    m_Title->SetText(ToLanguage(row->CityNameID));
    if (App::Get<Assets>().Has(AssetKind::Sprite, row->MapCityIconResName))
        m_Landmark->SetSprite(row->MapCityIconResName);
}

Ref<SubbranchEnemyStoreMapItemView>
Window_SubbranchEnemyStoreMapView::GetView(std::string_view placeNameStr) {
    SubbranchCityPlace place = SubbranchCityPlace::Null;
    if (const auto parsed = ParseEnum<SubbranchCityPlace>(placeNameStr))
        place = *parsed;
    else
        LLog::e(kMapTag, "无法将 " + std::string(placeNameStr) + " 转化为 SubbranchCityPlace");
    if (m_PlaceDic.empty())
        for (const auto& view : m_SubbranchEnemyStoreMapItemViews)
            if (view)
                m_PlaceDic[view->PlaceType()] = view;
    if (const auto found = m_PlaceDic.find(place); found != m_PlaceDic.end() && found->second)
        return found->second;
    for (const auto& view : m_SubbranchEnemyStoreMapItemViews)
        if (view && view->PlaceType() == place)
            return view;
    if (m_SubbranchEnemyStoreMapItemViews.empty())
        LLog::e(kMapTag, "==SubbranchEnemyStoreMapView m_SubbranchEnemyStoreMapItemViews is NULL");
    LLog::e(kMapTag, "==SubbranchEnemyStoreMapView GetView Fail placeNameStr=" + std::string(placeNameStr));
    return {};
}

Ref<SubbranchEnemyStoreMapItemView> Window_SubbranchEnemyStoreMapView::GetViewByIndex(int index) const {
    if (index < 0 || index >= std::ssize(m_SubbranchEnemyStoreMapItemViews))
        return {};
    return m_SubbranchEnemyStoreMapItemViews[static_cast<std::size_t>(index)];
}

// ---- the controller

SubbranchEnemyStoreMapViewController& SubbranchEnemyStoreMapViewController::Instance() {
    return App::Get<SubbranchEnemyStoreMapViewController>();
}

const std::vector<const EnemyShopMgrCfg*>& SubbranchEnemyStoreMapViewController::CusList() {
    if (!m_Shuffled) {
        m_Shuffled = true;
        ReSortCus();
    }
    return cusList;
}

void SubbranchEnemyStoreMapViewController::ReSortCus() {
    if (cusList.empty())
        cusList = GameDataManager::EnemyShopMgrCfgs().GetListCopy();
    cusList = Tools::RandomSortList(cusList);
    m_Shuffled = true;
}

void SubbranchEnemyStoreMapViewController::OpenView(SubbranchCity city, Callback<> onReadyClosePrev,
                                                    Callback<> showCall) {
    if (city != m_city) {
        m_city = city;
        ReSortCus();
    }
    TransitionTool::Instance().PlayNoraml(Callback<>::Unowned([this, city, onReadyClosePrev, showCall] {
        Rules::UnlockFirstIfNeed(city);
        const Ref<Window_SubbranchEnemyStoreMapView> view =
            WindowManager::Instance().Open<Window_SubbranchEnemyStoreMapView>(
                WindowName::Window_SubbranchEnemyStoreMapView);
        onReadyClosePrev();
        m_EnemyStoreDic.clear();
        if (view) {
            const Template* cityTemplate = App::Get<Assets>().FindTemplate(kCityTemplate + EnumName(city));
            if (cityTemplate) {
                Node& group = cityTemplate->Instantiate(view->GetNode().FindDescendant("CityGroup"));
                view->InitCity(group);
            }
            view->SetBackButton(Callback<>::Unowned([this] { GoToFlagship(); }));
            view->SetMap(city);
            CreateAllEnemyStore();
            RefreshTheCityEnemyTotalAward();
        }
        TransitionTool::Instance().HideNoraml(showCall);
    }));
}

void SubbranchEnemyStoreMapViewController::CloseView() {
    if (Window_SubbranchEnemyStoreMapView::Find())
        WindowManager::Instance().Close(WindowName::Window_SubbranchEnemyStoreMapView);
}

void SubbranchEnemyStoreMapViewController::GoToFlagship(Callback<> call) {
    SubbranchFlagshipStoreView::OpenFlagshipView(m_city, Callback<>::Unowned([this, call] {
                                                     call();
                                                     CloseView();
                                                 }));
}

void SubbranchEnemyStoreMapViewController::CreateAllEnemyStore() {
    const SubbranchCfg* row = Subbranch::GetCityConfig(m_city);
    if (!row)
        return;
    const int unlockIndex = row->PkDebrisCfgs.empty() ? -1 : row->PkDebrisCfgs.front().UnLockIndex;
    const int count = Subbranch::GetEnemyStoreConfigCount(m_city);
    for (int index = 0; index < count; ++index) {
        if (index == unlockIndex)
            CreateSpecialPlace(unlockIndex);
        CreateEnemyStore(index);
    }
}

void SubbranchEnemyStoreMapViewController::CreateEnemyStore(int index) {
    const SubbranchCfg_EnemyCfgs* row = GameDataManager::SubbranchCfgs().GetEnemyStore(m_city, index);
    if (!row) {
        LLog::e(kMapTag, Format("{0} {1} 更新子页面失败", EnumName(m_city), index));
        return;
    }
    SubbranchEnemyStoreMapItemViewModel model{.city = m_city, .index = index};
    model.State = Rules::DisplayedState(m_city, index);
    if (model.State == EnemyStoreState::Lock) {
        const SubbranchCfg_EnemyCfgs* before =
            GameDataManager::SubbranchCfgs().GetEnemyStore(m_city, std::max(0, index - 1));
        model.lockMessageID = Format(ToLanguage(kLockMessage), ToLanguage(before ? before->Name : ""));
    }
    model.resSpriteName = row->IconName;
    model.nameID = row->Name;
    m_EnemyStoreDic[row->Name] = model;
    Show(row->Name);
}

void SubbranchEnemyStoreMapViewController::CreateSpecialPlace(int unlockIndex) {
    SubbranchEnemyStoreMapItemViewModel model{.city = m_city, .cityPlace = SubbranchCityPlace::SpecialPlace};
    model.index = Rules::kDebrisStoreIndex;
    if (Rules::IsDebrisStoreOpen(m_city)) {
        model.State = EnemyStoreState::NeedPK;
    } else {
        const SubbranchCfg_EnemyCfgs* store =
            GameDataManager::SubbranchCfgs().GetEnemyStore(m_city, unlockIndex);
        model.lockMessageID = Format(ToLanguage(kLockMessage), ToLanguage(store ? store->Name : ""));
    }
    model.nameID = kSpecialPlace;
    m_EnemyStoreDic[kSpecialPlace] = model;
    Show(kSpecialPlace);
}

void SubbranchEnemyStoreMapViewController::Show(const std::string& key) {
    const Ref<Window_SubbranchEnemyStoreMapView> window = Window_SubbranchEnemyStoreMapView::Find();
    const auto found = m_EnemyStoreDic.find(key);
    if (!window || found == m_EnemyStoreDic.end())
        return;
    const SubbranchEnemyStoreMapItemViewModel& model = found->second;
    const Ref<SubbranchEnemyStoreMapItemView> view = window->GetView(model.nameID);
    if (!view)
        return;
    const bool special = model.cityPlace == SubbranchCityPlace::SpecialPlace;
    std::string name;
    if (special) {
        const SubbranchCfg* row = Subbranch::GetCityConfig(model.city);
        name = row && !row->PkDebrisCfgs.empty() ? ToLanguage(row->PkDebrisCfgs.front().Name) : "";
    } else {
        name = ToLanguage(model.nameID);
    }
    view->SetInit(name, special ? "Subbranch_Map_DebrisBuilding_icon" : model.resSpriteName,
                  Callback<>::Unowned([this, key] {
                      if (const auto each = m_EnemyStoreDic.find(key); each != m_EnemyStoreDic.end())
                          OnClick(each->second);
                  }));
    view->SetState(model.State, special);
    view->SetNote(special ? "" : NoteOf(model.city, model.index, model.State));
}

void SubbranchEnemyStoreMapViewController::OnClick(const SubbranchEnemyStoreMapItemViewModel& model) {
    switch (model.State) {
    case EnemyStoreState::Lock:
        TellPlayer(model.lockMessageID);
        return;
    case EnemyStoreState::NeedPK:
        if (model.cityPlace == SubbranchCityPlace::SpecialPlace)
            Pop_SubbranchEnemyPKDebris::OpenFor(model.city);
        else if (auto challenge = SubbranchEnemyStoreChallengeViewModel::Get(model.city, model.index))
            SubbranchEnemyStoreChallengeViewController::Instance().Open(std::move(*challenge));
        return;
    case EnemyStoreState::NeedBuy:
        if (auto purchase = SubbranchBuyEnemyStoreViewModel::Get(model.city, model.index))
            SubbranchBuyEnemyStoreViewController::Instance().Open(std::move(*purchase));
        return;
    case EnemyStoreState::Buy:
        if (auto bought = SubbranchEnemyStoreHasBuyViewModel::Get(model.city, model.index))
            Pop_SubbranchEnemyStoreHasBuyView::Open(std::move(*bought));
        return;
    }
}

void SubbranchEnemyStoreMapViewController::RefreshEnemyStore(SubbranchCity city, int index,
                                                             EnemyStoreState state) {
    const SubbranchCfg_EnemyCfgs* row = GameDataManager::SubbranchCfgs().GetEnemyStore(city, index);
    if (!row || city != m_city) {
        LLog::w(kMapTag, Format("{0} {1} 数组范围不正常", EnumName(city), index));
        return;
    }
    LLog::d(Format("===刷新敌人地图按钮index:{0} state{1}", index, EnumName(state)));
    const auto found = m_EnemyStoreDic.find(row->Name);
    const Ref<Window_SubbranchEnemyStoreMapView> window = Window_SubbranchEnemyStoreMapView::Find();
    if (found == m_EnemyStoreDic.end() || !window)
        return;
    found->second.State = state;
    if (const Ref<SubbranchEnemyStoreMapItemView> view = window->GetView(row->Name)) {
        view->UpdateAnimState(state, false);
        view->SetNote(NoteOf(city, index, state));
    }
    const SubbranchCfg* cityRow = Subbranch::GetCityConfig(city);
    if (state != EnemyStoreState::Buy || !cityRow || cityRow->PkDebrisCfgs.empty() ||
        cityRow->PkDebrisCfgs.front().UnLockIndex != index)
        return;
    if (const auto special = m_EnemyStoreDic.find(kSpecialPlace); special != m_EnemyStoreDic.end())
        special->second.State = EnemyStoreState::NeedPK;
    if (const Ref<SubbranchEnemyStoreMapItemView> view = window->GetView(kSpecialPlace))
        view->UpdateAnimState(EnemyStoreState::NeedPK, true);
}

void SubbranchEnemyStoreMapViewController::RefreshTheCityEnemyTotalAward() {
    const Ref<Window_SubbranchEnemyStoreMapView> window = Window_SubbranchEnemyStoreMapView::Find();
    if (!window)
        return;
    const auto now = Subbranch::Now();
    const std::int64_t cur = now ? SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(m_city, *now) : 0;
    window->SetAwardInfo(cur, SubbranchFormula::GetCityEnemyAwardLimit(m_city));
}

} // namespace quorin
