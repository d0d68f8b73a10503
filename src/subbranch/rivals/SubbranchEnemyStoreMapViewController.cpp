/*
 * Builds the rival-store map of one city as a dictionary of button models and pushes each model
 * into the view of the same name. OpenView unlocks the first store, opens the window, clears the
 * old models and then creates the stores and the debris place from the records; Show draws each
 * one and hooks up its tap. Taps read the model as it stands at that moment, so a refresh has to
 * change the model as well as the view. The city last opened is kept in the controller, and the
 * refreshes and the way back to the flagship work on it.
 */
#include "subbranch/rivals/SubbranchEnemyStoreMapViewController.h"

#include "config/subbranch/EnemyShopMgrCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/BigNumTool.h"
#include "core/tools/Tools.h"
#include "economy/CenterMessages.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/scene/Template.h"
#include "save/GameDataManager.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/rivals/Pop_SubbranchEnemyPKDebris.h"
#include "subbranch/rivals/SubbranchBuyEnemyStoreView.h"
#include "subbranch/rivals/SubbranchEnemyStoreChallengeView.h"
#include "subbranch/rivals/SubbranchEnemyStoreRules.h"
#include "subbranch/rivals/Window_SubbranchEnemyStoreMapView.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchFormula.h"
#include "ui/views/TransitionTool.h"
#include "ui/views/WindowManager.h"

namespace quorin {

namespace {

namespace Rules = SubbranchEnemyStoreRules;

constexpr const char* kLogTag = "分店";
constexpr const char* kCityTemplate = "SubbranchEnemyStoreMapCities_";
constexpr const char* kSpecialPlace = "SpecialPlace";
constexpr const char* kLockMessage = "需要收购<color=#62B8D5>{0}</color>";
constexpr int kSecondsPerMinute = 60;

// The line of text under a store's button, chosen by its state: the price while it waits to be
// bought, the income once it is bought, the challenge label before the duel. The income is
// BenefitDiamond times 60, so a configured 2 is shown as 120. A locked store and one missing from
// the table get no text.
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

SubbranchEnemyStoreMapViewController& SubbranchEnemyStoreMapViewController::Instance() {
    return App::Get<SubbranchEnemyStoreMapViewController>();
}

// The first read shuffles the list if nothing has done so yet; later reads return the same order
// until ReSortCus runs again, so a screen that asks twice sees the same faces in the same places.
const std::vector<const EnemyShopMgrCfg*>& SubbranchEnemyStoreMapViewController::CusList() {
    if (!m_Shuffled) {
        m_Shuffled = true;
        ReSortCus();
    }
    return cusList;
}

// The rows are fetched once and then only reordered. The flag is set here too, so that the next
// CusList call does not shuffle a second time and undo the order just made.
void SubbranchEnemyStoreMapViewController::ReSortCus() {
    if (cusList.empty())
        cusList = GameDataManager::EnemyShopMgrCfgs().GetListCopy();
    cusList = Tools::RandomSortList(cusList);
    m_Shuffled = true;
}

void SubbranchEnemyStoreMapViewController::OpenView(SubbranchCity city, Callback<> onReadyClosePrev,
                                                    Callback<> showCall) {
    // Reopening the same city keeps the order of the faces. A first opening for the default city
    // does not shuffle here either; CusList does that at its first read.
    if (city != m_city) {
        m_city = city;
        ReSortCus();
    }
    // The city and both callbacks are captured by value, because the transition may run this after
    // OpenView has returned.
    TransitionTool::Instance().PlayNoraml(Callback<>::Unowned([this, city, onReadyClosePrev, showCall] {
        // This comes before the buttons are built: DisplayedState has no earlier store to go by
        // for index 0, so without a record the first store would show as locked.
        Rules::UnlockFirstIfNeed(city);
        const Ref<Window_SubbranchEnemyStoreMapView> view =
            WindowManager::Instance().Open<Window_SubbranchEnemyStoreMapView>(
                WindowName::Window_SubbranchEnemyStoreMapView);
        // The previous screen goes only after the map's window has been asked for, and it goes
        // even if no view came back.
        onReadyClosePrev();
        // Models are keyed by name, so those of the city shown before would otherwise stay in the
        // dictionary beside the new ones.
        m_EnemyStoreDic.clear();
        if (view) {
            const Template* cityTemplate = App::Get<Assets>().FindTemplate(kCityTemplate + EnumName(city));
            if (cityTemplate) {
                // The city's node is handed to the window before CreateAllEnemyStore runs, since
                // Show asks the window for each button by name and skips those it cannot find.
                Node& group = cityTemplate->Instantiate(view->GetNode().FindDescendant("CityGroup"));
                view->InitCity(group);
            }
            view->SetBackButton(Callback<>::Unowned([this] { GoToFlagship(); }));
            view->SetMap(city);
            CreateAllEnemyStore();
            RefreshTheCityEnemyTotalAward();
        }
        // Outside the check on the view, so that the transition ends and showCall is handed on
        // even when the window did not open.
        TransitionTool::Instance().HideNoraml(showCall);
    }));
}

void SubbranchEnemyStoreMapViewController::CloseView() {
    if (Window_SubbranchEnemyStoreMapView::Find())
        WindowManager::Instance().Close(WindowName::Window_SubbranchEnemyStoreMapView);
}

// The map closes inside the flagship's callback rather than at once, and the caller's own step
// runs just before it closes.
void SubbranchEnemyStoreMapViewController::GoToFlagship(Callback<> call) {
    SubbranchFlagshipStoreView::Open(m_city, Callback<>::Unowned([this, call] {
                                         call();
                                         CloseView();
                                     }));
}

void SubbranchEnemyStoreMapViewController::CreateAllEnemyStore() {
    const SubbranchCfg* row = Subbranch::GetCityConfig(m_city);
    if (!row)
        return;
    // -1 stands for a city without a debris store; the loop starts at 0, so it never matches.
    const int unlockIndex = row->PkDebrisCfgs.empty() ? -1 : row->PkDebrisCfgs.front().UnLockIndex;
    const int count = Subbranch::GetEnemyStoreConfigCount(m_city);
    for (int index = 0; index < count; ++index) {
        // The debris place is created just before the store that unlocks it: with an UnLockIndex
        // of 2 the order is 0, 1, debris, 2.
        if (index == unlockIndex)
            CreateSpecialPlace(unlockIndex);
        CreateEnemyStore(index);
    }
}

void SubbranchEnemyStoreMapViewController::CreateEnemyStore(int index) {
    const SubbranchCfg_EnemyCfgs* row = GameDataManager::SubbranchCfgs().GetEnemyStore(m_city, index);
    // A missing row costs only its own button; the loop in CreateAllEnemyStore goes on with the
    // next index.
    if (!row) {
        LLog::e(kLogTag, Format("{0} {1} 更新子页面失败", EnumName(m_city), index));
        return;
    }
    SubbranchEnemyStoreMapItemViewModel model{.city = m_city, .index = index};
    model.State = Rules::DisplayedState(m_city, index);
    // The message names the store that has to be bought first: for store 3 that is store 2. The
    // max keeps the lookup at 0 or above.
    if (model.State == EnemyStoreState::Lock) {
        const SubbranchCfg_EnemyCfgs* before =
            GameDataManager::SubbranchCfgs().GetEnemyStore(m_city, std::max(0, index - 1));
        model.lockMessageID = Format(ToLanguage(kLockMessage), ToLanguage(before ? before->Name : ""));
    }
    model.resSpriteName = row->IconName;
    model.nameID = row->Name;
    // The configured name is the key both here and in the window's lookup, so it has to be unique
    // within a city. The model is stored before Show, which reads it back from the dictionary.
    m_EnemyStoreDic[row->Name] = model;
    Show(row->Name);
}

// The model starts out as Lock, so only the open case sets a state; the closed case adds the
// message naming the store to buy.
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

// Draws one stored model. It does nothing when the window is closed, the key is unknown or the
// window has no button of that name.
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
    // For the debris place nameID is only the lookup key, so the visible name comes from the
    // city's debris row.
    if (special) {
        const SubbranchCfg* row = Subbranch::GetCityConfig(model.city);
        name = row && !row->PkDebrisCfgs.empty() ? ToLanguage(row->PkDebrisCfgs.front().Name) : "";
    } else {
        name = ToLanguage(model.nameID);
    }
    // The tap captures the key and not the model: RefreshEnemyStore may change the state later,
    // and a copied model would still open the popup of the old state. A key that has since been
    // cleared makes the tap do nothing.
    view->SetInit(name, special ? "Subbranch_Map_DebrisBuilding_icon" : model.resSpriteName,
                  Callback<>::Unowned([this, key] {
                      if (const auto each = m_EnemyStoreDic.find(key); each != m_EnemyStoreDic.end())
                          OnClick(each->second);
                  }));
    view->SetState(model.State, special);
    view->SetNote(special ? "" : NoteOf(model.city, model.index, model.State));
}

// Each state leads to its own popup: the duel, the purchase or the bought store. The view models
// are fetched at the tap, and when one cannot be made the tap has no effect.
void SubbranchEnemyStoreMapViewController::OnClick(const SubbranchEnemyStoreMapItemViewModel& model) {
    switch (model.State) {
    case EnemyStoreState::Lock:
        TellPlayer(model.lockMessageID);
        return;
    case EnemyStoreState::NeedPK:
        if (model.cityPlace == SubbranchCityPlace::SpecialPlace)
            Pop_SubbranchEnemyPKDebris::Open(model.city);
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

// Updates one button without rebuilding the map. Nothing is saved here, so the records must
// already hold the new state.
void SubbranchEnemyStoreMapViewController::RefreshEnemyStore(SubbranchCity city, int index,
                                                             EnemyStoreState state) {
    const SubbranchCfg_EnemyCfgs* row = GameDataManager::SubbranchCfgs().GetEnemyStore(city, index);
    // Only the city on the map has models here, so a call for another city is logged and dropped.
    if (!row || city != m_city) {
        LLog::w(kLogTag, Format("{0} {1} 数组范围不正常", EnumName(city), index));
        return;
    }
    LLog::d(Format("===刷新敌人地图按钮index:{0} state{1}", index, EnumName(state)));
    const auto found = m_EnemyStoreDic.find(row->Name);
    const Ref<Window_SubbranchEnemyStoreMapView> window = Window_SubbranchEnemyStoreMapView::Find();
    if (found == m_EnemyStoreDic.end() || !window)
        return;
    // The model changes even if the button is not found, since the next tap and the next Show go
    // by it.
    found->second.State = state;
    if (const Ref<SubbranchEnemyStoreMapItemView> view = window->GetView(row->Name)) {
        view->UpdateAnimState(state, false);
        view->SetNote(NoteOf(city, index, state));
    }
    const SubbranchCfg* cityRow = Subbranch::GetCityConfig(city);
    // The rest concerns the debris place, which opens only with the purchase of its unlocking
    // store. With an UnLockIndex of 2, buying store 2 goes on from here, while beating it
    // (NeedBuy) or buying store 1 stops.
    if (state != EnemyStoreState::Buy || !cityRow || cityRow->PkDebrisCfgs.empty() ||
        cityRow->PkDebrisCfgs.front().UnLockIndex != index)
        return;
    // Model and button are set in turn, as for the store above; otherwise the place would look
    // open but a tap would still show the lock message.
    if (const auto special = m_EnemyStoreDic.find(kSpecialPlace); special != m_EnemyStoreDic.end())
        special->second.State = EnemyStoreState::NeedPK;
    if (const Ref<SubbranchEnemyStoreMapItemView> view = window->GetView(kSpecialPlace))
        view->UpdateAnimState(EnemyStoreState::NeedPK, true);
}

// Rebuilds the models over the old ones without clearing them: the city is unchanged, so the keys
// are the same.
void SubbranchEnemyStoreMapViewController::RefreshAll() {
    if (!Window_SubbranchEnemyStoreMapView::Find())
        return;
    CreateAllEnemyStore();
    RefreshTheCityEnemyTotalAward();
}

void SubbranchEnemyStoreMapViewController::RefreshTheCityEnemyTotalAward() {
    const Ref<Window_SubbranchEnemyStoreMapView> window = Window_SubbranchEnemyStoreMapView::Find();
    if (!window)
        return;
    const auto now = Subbranch::Now();
    // Without a current time the income shows as 0, while the limit is still filled in.
    const std::int64_t cur = now ? SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(m_city, *now) : 0;
    window->SetAwardInfo(cur, SubbranchFormula::GetCityEnemyAwardLimit(m_city));
}

} // namespace quorin
