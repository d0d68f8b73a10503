/*
 * Shows a city's rival stores and lets the player challenge or buy them. OpenFor stores the city,
 * has the rules unlock the first store if needed and opens the popup; Refresh draws each store by
 * its displayed state, and OnStore uses the same state to choose a message, a duel or a purchase.
 * A duel closes the popup, and OnEnemyStoreDuelEnd records a win and opens the map again. The
 * state changes themselves are left to SubbranchEnemyStoreRules.
 */
#include "subbranch/rivals/Pop_SubbranchEnemyStoreMap.h"

#include "config/subbranch/BranchPKCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "economy/CenterMessages.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "subbranch/popups/Pop_SubbranchAddPKHP.h"
#include "subbranch/rivals/Pop_SubbranchFindShopManager.h"
#include "subbranch/rivals/Pop_SubbranchPK.h"
#include "subbranch/rivals/SubbranchEnemyStoreRules.h"
#include "subbranch/rules/SubbranchHp.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/tools/DisplayObjectGroup.h"

namespace quorin {

REGISTER_COMPONENT(SubbranchEnemyStoreMapItemView)
REGISTER_COMPONENT(Pop_SubbranchEnemyStoreMap)

namespace {

namespace Rules = SubbranchEnemyStoreRules;

struct PendingRivalCity {
    SubbranchCity city = SubbranchCity::ChengDu;
};

constexpr int kSecondsPerMinute = 60;

} // namespace

void SubbranchEnemyStoreMapItemView::Refresh(SubbranchCity city, int index) {
    const SubbranchCfg_EnemyCfgs* store = GameDataManager::SubbranchCfgs().GetEnemyStore(city, index);
    // A place with no store in the config is hidden: with 5 places and 3 stores, indices 3 and 4
    // disappear.
    GetNode().SetActive(store != nullptr);
    if (!store)
        return;
    const EnemyStoreState state = Rules::DisplayedState(city, index);
    m_NameText->SetText(ToLanguage(store->Name));
    // The look is chosen by the enumerator's name, so renaming a state also means renaming its
    // entry in the display group.
    m_Looks->Display(EnumName(state));
    switch (state) {
    case EnemyStoreState::Lock:
        m_StateText->SetText(ToLanguage("UI_EnemyStore_Locked"));
        break;
    case EnemyStoreState::NeedPK:
        m_StateText->SetText(ToLanguage("挑战"));
        break;
    case EnemyStoreState::NeedBuy:
        m_StateText->SetText(ToBigNumStr(store->Price));
        break;
    case EnemyStoreState::Buy:
        // The row's benefit is turned from seconds into minutes: a value of 2 is shown as 120.
        m_StateText->SetText(Format(ToLanguage("UI_BranchBenefit_Format1"),
                                    ToBigNumStr(store->BenefitDiamond * kSecondsPerMinute)));
        break;
    }
}

void Pop_SubbranchEnemyStoreMap::OpenFor(SubbranchCity city) {
    App::Get<PendingRivalCity>().city = city;
    // Done before the popup opens, so its first drawing already has the unlocked store.
    Rules::UnlockFirstIfNeed(city);
    PopManager::Instance().Open(PopName::Pop_SubbranchEnemyStoreMap);
}

void Pop_SubbranchEnemyStoreMap::OnEnable() {
    PopBase::OnEnable();
    m_City = App::Get<PendingRivalCity>().city;
    // Each listener captures its own index by value, which ties a button to its store's position
    // in the config.
    for (int index = 0; index < std::ssize(m_Stores); ++index)
        m_Stores[static_cast<std::size_t>(index)]->GetButton()->onClick.Add(
            this, [this, index] { OnStore(index); });
    m_HireButton->onClick.Add(this, [this] {
        Close();
        Pop_SubbranchFindShopManager::OpenPop();
    });
    Refresh();
}

void Pop_SubbranchEnemyStoreMap::OnDisable() {
    PopBase::OnDisable();
    m_HireButton->onClick.RemoveAllOf(this);
    for (const auto& store : m_Stores)
        store->GetButton()->onClick.RemoveAllOf(this);
}

void Pop_SubbranchEnemyStoreMap::Refresh() {
    if (const SubbranchCfg* row = Subbranch::GetCityConfig(m_City))
        m_Title->SetText(ToLanguage(row->CityNameID));
    for (int index = 0; index < std::ssize(m_Stores); ++index)
        m_Stores[static_cast<std::size_t>(index)]->Refresh(m_City, index);
    // The two numbers are the stores bought and the stores configured, such as 2 and 5.
    m_Income->SetText(Format(ToLanguage("UI_EnemyStore_Bought_Format2"),
                             Subbranch::GetEnemyStoreHasBuyCount(m_City),
                             Subbranch::GetEnemyStoreConfigCount(m_City)));
}

void Pop_SubbranchEnemyStoreMap::OnStore(int index) {
    // The state is asked for again at the click, not remembered from the last drawing, so the
    // action fits the store as it is now.
    switch (Rules::DisplayedState(m_City, index)) {
    case EnemyStoreState::Lock:
        TellPlayer("UI_EnemyStore_Locked");
        return;
    case EnemyStoreState::NeedPK:
        Challenge(index);
        return;
    case EnemyStoreState::NeedBuy:
        // A purchase that fails without a message stays silent. The redraw below follows either
        // way.
        if (const Rules::PurchaseResult bought = Rules::Purchase(m_City, index); bought.done)
            TellPlayer("成功购买");
        else if (!bought.message.empty())
            TellPlayer(bought.message);
        Refresh();
        return;
    case EnemyStoreState::Buy:
        return;
    }
}

// Managers are checked first, then the duel's row, then stamina. Each refusal returns before the
// duel is built, and only the lack of managers closes the popup, to send the player to hire some.
void Pop_SubbranchEnemyStoreMap::Challenge(int index) {
    const Rules::ChallengeCheck check = Rules::CheckChallenge(m_City, index);
    if (check.tooFewManagers) {
        TellPlayer("UI_MessageNotEnoughShopManager");
        Close();
        Pop_SubbranchFindShopManager::OpenPop();
        return;
    }
    const SubbranchCfg_EnemyCfgs* store = GameDataManager::SubbranchCfgs().GetEnemyStore(m_City, index);
    const BranchPKCfg* duel = store ? GameDataManager::BranchPKCfgs().FindConfig(store->PKID) : nullptr;
    // A store without a duel row cannot be challenged; nothing is spent and the popup stays.
    if (!duel)
        return;
    // Release runs only if the check found enough stamina, and it is the last condition, so
    // stamina is spent only when the duel follows.
    if (check.tooLittleStamina || !SubbranchHp::Release(static_cast<float>(duel->HPPrice))) {
        TellPlayer("体力不足!");
        Pop_SubbranchAddPKHP::OpenPop();
        return;
    }
    SubbranchPKViewModel model;
    model.RefreshModels(m_City, index);
    auto session = std::make_shared<SubbranchPKDuel>(std::move(model));
    // City and index are copied into the end call because this popup closes before the duel opens.
    session->SetEndCall(Callback<PKResultClickBtn>::Unowned(
        [city = m_City, index](PKResultClickBtn button) { OnEnemyStoreDuelEnd(city, index, button); }));
    Close();
    Pop_SubbranchPK::OpenFor(std::move(session));
}

// Stands outside the class, as no popup is needed when the duel ends. A win is recorded before the
// map opens, so the new state is drawn; every losing button just returns to the map.
void OnEnemyStoreDuelEnd(SubbranchCity city, int index, PKResultClickBtn button) {
    switch (button) {
    case PKResultClickBtn::Succ:
        Rules::BeatEnemy(city, index);
        break;
    case PKResultClickBtn::FailGo2:
    case PKResultClickBtn::Fail:
    case PKResultClickBtn::FailGo1:
        break;
    }
    Pop_SubbranchEnemyStoreMap::OpenFor(city);
}

} // namespace quorin
