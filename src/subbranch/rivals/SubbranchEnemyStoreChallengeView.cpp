/*
 * Offers a duel against a rival store and starts it when the player can afford it. The controller
 * holds the model and the popup draws from it, on opening or at once if it is already up. A tap
 * runs MOnClick, which checks the number of managers, takes the stamina and passes a success
 * handler to MReadyGame. That builds the duel with its stakes and end handler and opens it; a win
 * leads to MBeatEnemy, which reports the result to the rules and puts the store up for sale on the
 * map.
 */
#include "subbranch/rivals/SubbranchEnemyStoreChallengeView.h"

#include "config/people/CustomerCfgs.h"
#include "config/subbranch/EnemyShopMgrCfgs.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/GuideHandTips.h"
#include "platform/analytics/MStatisticsHelper.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "subbranch/managers/Pop_SubbranchShopManagerInfoList.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "subbranch/popups/Pop_SubbranchAddPKHP.h"
#include "subbranch/rivals/Pop_SubbranchFindShopManager.h"
#include "subbranch/rivals/Pop_SubbranchPK.h"
#include "subbranch/rivals/SubbranchEnemyStoreMapViewController.h"
#include "subbranch/rivals/SubbranchEnemyStoreRules.h"
#include "subbranch/rules/SubbranchHp.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(SubbranchEnemyStoreChallengeView)

namespace {

constexpr const char* kStaminaIcon = "stamina";

// An empty id marks an unused award slot and is skipped; an award with an empty value still
// appears, with the amount 0.
void AddShownAward(const std::string& id, const std::string& value, std::vector<DefaultGoods>& awards) {
    if (!id.empty())
        awards.emplace_back(id, std::string_view(value.empty() ? "0" : value));
}

} // namespace

// ---- the model

std::optional<SubbranchEnemyStoreChallengeViewModel>
SubbranchEnemyStoreChallengeViewModel::Get(SubbranchCity city, int index) {
    const SubbranchCfg_EnemyCfgs* store = GameDataManager::SubbranchCfgs().GetEnemyStore(city, index);
    // Both the store row and its duel row must exist; a missing store also skips the duel lookup,
    // and either gap yields no model.
    const BranchPKCfg* duel = store ? GameDataManager::BranchPKCfgs().FindConfig(store->PKID) : nullptr;
    if (!duel)
        return std::nullopt;
    SubbranchEnemyStoreChallengeViewModel model{.city = city, .enemyStoreIndex = index};
    model.topicName = store->Name;
    model.illustrationResName = store->IconName;
    model.enemyCfg = *store;
    model.branchPkCfg = *duel;
    model.hpPrice = duel->HPPrice;
    AddShownAward(duel->AwardType, duel->Value, model.awards);
    AddShownAward(duel->AwardType2, duel->Value2, model.awards);
    AddShownAward(duel->AwardType3, duel->Value3, model.awards);
    return model;
}

// ---- the popup

void SubbranchEnemyStoreChallengeView::OnEnable() {
    PopBase::OnEnable();
    OnClick(Callback<>::Unowned([] { SubbranchEnemyStoreChallengeViewController::Instance().MOnClick(); }));
    Opened();
}

void SubbranchEnemyStoreChallengeView::Opened() {
    if (const auto& model = SubbranchEnemyStoreChallengeViewController::Instance().Model())
        RefreshView(*model);
}

void SubbranchEnemyStoreChallengeView::OnDisable() {
    PopBase::OnDisable();
    m_Button->onClick.Clear();
}

void SubbranchEnemyStoreChallengeView::OnClick(Callback<> onClick) {
    // Replacing rather than adding matters here, as a second handler would run the stamina payment
    // twice for one tap.
    m_Button->onClick.Clear();
    m_Button->onClick.Add(std::move(onClick));
}

void SubbranchEnemyStoreChallengeView::RefreshView(const SubbranchEnemyStoreChallengeViewModel& model) {
    hpPrice = model.hpPrice;
    m_NameText->SetText(ToLanguage(model.topicName));
    if (!model.illustrationResName.empty() &&
        App::Get<Assets>().Has(AssetKind::Sprite, model.illustrationResName))
        m_Illustraction->SetSprite(model.illustrationResName);
    m_GoodsAwards->SetGoodsNoCheck(model.awards);
    m_Button->SetPrice(hpPrice, "挑战", kStaminaIcon);
    // One round uses the middle of the row, as the duel's line-up does.
    const auto rivals = std::ssize(model.branchPkCfg.EnemyIds);
    const auto slots = std::ssize(shopmgrGp);
    // Centres the rivals, rounding to the left: with 3 slots, 1 rival starts at slot 1, and 2
    // rivals at slot 0. More rivals than slots would give a negative start, so it is held at 0 and
    // only the first ones fit.
    const auto first = std::max<std::ptrdiff_t>(0, (slots - rivals) / 2);
    for (std::ptrdiff_t slot = 0; slot < slots; ++slot) {
        const Ref<Image>& view = shopmgrGp[static_cast<std::size_t>(slot)];
        // The type has to be signed: slots left of the first rival give a negative j, which the
        // range test below relies on.
        const std::ptrdiff_t j = slot - first;
        const bool shown = j >= 0 && j < rivals;
        view->GetNode().SetActive(shown);
        if (!shown)
            continue;
        const EnemyShopMgrCfg* rival = GameDataManager::EnemyShopMgrCfgs().FindConfig(
            model.branchPkCfg.EnemyIds[static_cast<std::size_t>(j)]);
        if (!rival)
            continue;
        // Without a customer row the face is left alone, while rank and level are still drawn.
        const CustomerCfg* look = GameDataManager::CustomerCfgs().FindConfig(rival->CharacterID);
        view->SetSprite(SubbranchShopManagerLooks::RankSprite(rival->Rank));
        if (const Ref<Node> face = view->GetNode().FindDescendant("Face"); face && look)
            face->Get<Image>()->SetSprite(look->ItemIcon);
        if (const Ref<Node> level = view->GetNode().FindDescendant("Level"))
            level->Get<Text>()->SetText(Format(ToLanguage("UI_Manager_Level_Format1"), rival->Level));
    }
}

// ---- the controller

SubbranchEnemyStoreChallengeViewController& SubbranchEnemyStoreChallengeViewController::Instance() {
    return App::Get<SubbranchEnemyStoreChallengeViewController>();
}

void SubbranchEnemyStoreChallengeViewController::Open(SubbranchEnemyStoreChallengeViewModel model) {
    // A hand left pointing is hidden, unless a guide is running, whose hand has to stay.
    if (const Ref<GuideManager> guides = GuideManager::Find();
        guides && !guides->IsGuiding() && guides->GetHandTips())
        guides->GetHandTips()->HideHandTipClick();
    // Set before either path, as both the refresh here and Opened in a new popup draw from it.
    m_Model = std::move(model);
    if (const Ref<SubbranchEnemyStoreChallengeView> shown = View()) {
        shown->RefreshView(*m_Model);
        return;
    }
    PopManager::Instance().OpenFirst(PopName::SubbranchEnemyStoreChallengeView);
}

Ref<SubbranchEnemyStoreChallengeView> SubbranchEnemyStoreChallengeViewController::View() const {
    const Ref<PopBase> shown = PopManager::Instance().GetActive(PopName::SubbranchEnemyStoreChallengeView);
    return shown && shown->IsOpening() ? shown.As<SubbranchEnemyStoreChallengeView>()
                                       : Ref<SubbranchEnemyStoreChallengeView>();
}

void SubbranchEnemyStoreChallengeViewController::Close() {
    if (const Ref<SubbranchEnemyStoreChallengeView> shown = View())
        shown->Close();
}

void SubbranchEnemyStoreChallengeViewController::MOnClick() {
    if (!m_Model)
        return;
    const auto owned = std::ssize(GameDataManager::SubbranchShopManagerUserData().mgrs);
    const auto rounds = std::ssize(m_Model->branchPkCfg.RoundsType);
    // Owning 2 managers for 3 rounds is refused with the numbers 3 and 2. The first test also
    // refuses a player with none when the duel lists no rounds, and the message then asks for 1.
    if (owned <= 0 || owned < rounds) {
        // Each round takes a manager of his own: the message says how many the duel takes.
        TellPlayer(Format(ToLanguage("UI_MessageDuelNeedsManagers_Format2"),
                          std::max<std::ptrdiff_t>(1, rounds), owned));
        Pop_SubbranchFindShopManager::Open();
        Close();
        return;
    }
    // The stamina is taken only after the manager check, so a refusal above costs nothing. When it
    // is short, this popup is not closed, and the refill popup opens as well.
    if (!SubbranchHp::Release(static_cast<float>(m_Model->hpPrice))) {
        TellPlayer("体力不足!");
        Pop_SubbranchAddPKHP::Open();
        return;
    }
    MReadyGame(
        Callback<>::Unowned([] { SubbranchEnemyStoreChallengeViewController::Instance().MBeatEnemy(); }));
    // Closing leaves m_Model in place, which MBeatEnemy needs when the duel ends later.
    Close();
}

void SubbranchEnemyStoreChallengeViewController::MReadyGame(Callback<> onComplete) {
    if (!m_Model)
        return;
    const SubbranchCity city = m_Model->city;
    const int index = m_Model->enemyStoreIndex;
    SubbranchPKViewModel model;
    model.RefreshModels(city, index);
    MStatisticsHelper::TD_Event("分店挑战", "分店类型", "挑战了一次普通分店");
    auto duel = std::make_shared<SubbranchPKDuel>(std::move(model));
    duel->SetStakes(m_Model->awards, m_Model->hpPrice);
    // The handler holds the store, not the popup: a retry works after the popup has closed.
    duel->SetEndCall(Callback<PKResultClickBtn>::Unowned([city, index, onComplete](PKResultClickBtn button) {
        auto& controller = SubbranchEnemyStoreChallengeViewController::Instance();
        // Only a win calls onComplete. A plain fail does nothing more, the first extra button
        // opens the manager list, and the second fights again.
        switch (button) {
        case PKResultClickBtn::Succ:
            onComplete();
            return;
        case PKResultClickBtn::Fail:
            return;
        case PKResultClickBtn::FailGo1:
            Pop_SubbranchShopManagerInfoList::Open();
            return;
        case PKResultClickBtn::FailGo2:
            // A retry rebuilds the model from the config and passes through MOnClick, so the
            // manager check runs again and the stamina is paid again.
            if (auto again = SubbranchEnemyStoreChallengeViewModel::Get(city, index)) {
                // Put back first, since MOnClick and MBeatEnemy work on whatever store m_Model
                // names, and Open may have set another one meanwhile.
                controller.m_Model = std::move(again);
                controller.MOnClick();
            }
            return;
        }
    }));
    Pop_SubbranchPK::Open(std::move(duel));
}

void SubbranchEnemyStoreChallengeViewController::MBeatEnemy() {
    if (!m_Model)
        return;
    SubbranchEnemyStoreRules::BeatEnemy(m_Model->city, m_Model->enemyStoreIndex);
    // NeedBuy is the step between NeedPK and Buy: the store is beaten and waits to be bought.
    SubbranchEnemyStoreMapViewController::Instance().RefreshEnemyStore(
        m_Model->city, m_Model->enemyStoreIndex, EnemyStoreState::NeedBuy);
}

} // namespace quorin
