/*
 * Works out which season bonus brackets a rank reaches, shows them in two popups and pays out the
 * ended season's goods. A bracket is reached when its entry rank is not smaller than the player's
 * rank, so a good rank can collect several brackets at once. The look-only popup goes by the
 * present ranking, while the claim popup goes by lastLadderRankingResult through a cached list. A
 * nonzero ladderSeasonState means the ended season is still unpaid; MOnCompleteClaim sets it to 0,
 * discards the cache and saves.
 */
#include "esports/moba/ladder/MOBASeason.h"

#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/SubbranchFactory.h"
#include "config/moba/NewMOBASeasonBonusCfgs.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "save/GameDataManager.h"
#include "save/records/esports/MOBAUserData.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/GoodsItems.h"
#include "ui/widgets/goods/PreinstallButton.h"

#include <algorithm>
#include <utility>

namespace quorin {

REGISTER_COMPONENT(MOBASeasonBonsuRectView)
REGISTER_COMPONENT(MOBASeasonBonusPopBase)
REGISTER_COMPONENT(StackPop_MOBASeasonBonus)
REGISTER_COMPONENT(StackPop_MOBASeasonBonusClaim)

namespace {

constexpr const char* kRowTemplate = "MOBASeasonBonsuRectView";

} // namespace

std::vector<MOBASeasonBonusRectModel> MOBASeasonModel::GetSeasonBonusState(int arriveRank) {
    std::vector<const NewMOBASeasonBonusCfg*> rows;
    for (const NewMOBASeasonBonusCfg& row : GameDataManager::NewMOBASeasonBonusCfgs().DesList())
        rows.push_back(&row);
    // Smaller entry ranks come first; sorting pointers leaves the config table's own order alone.
    // With brackets 10, 50 and 100 and an arriveRank of 30, bracket 10 is out of reach while 50
    // and 100 can be claimed. An arriveRank of exactly 50 still reaches 50.
    std::ranges::stable_sort(rows, {}, [](const NewMOBASeasonBonusCfg* row) { return row->EnterRank; });
    std::vector<MOBASeasonBonusRectModel> models;
    for (const NewMOBASeasonBonusCfg* row : rows)
        models.push_back({.enterRank = row->EnterRank,
                          .goodsInRank = row->GetGoods(),
                          .canClaim = row->EnterRank >= arriveRank});
    return models;
}

const std::vector<MOBASeasonBonusRectModel>& MOBASeasonModel::GetSeasonBonusStateByLastRank() {
    const int rank = GameDataManager::MOBAUserData().lastLadderRankingResult;
    // The list is rebuilt when the final rank differs from the cached one. Callers get a reference
    // into this model, which MOnCompleteClaim destroys, so anything needed after a claim has to be
    // copied.
    if (rank != m_BonsRankCache) {
        m_BonusStateCache = GetSeasonBonusState(rank);
        m_BonsRankCache = rank;
    }
    return m_BonusStateCache;
}

std::string MOBASeasonModel::StandingText(int rank, bool seasonEnded) {
    // The entry ranks alone: asking a row for its goods would fix them.
    std::vector<std::int64_t> entries;
    for (const NewMOBASeasonBonusCfg& row : GameDataManager::NewMOBASeasonBonusCfgs().DesList())
        entries.push_back(row.EnterRank);
    if (entries.empty())
        return {};
    std::ranges::sort(entries);
    const std::string_view when = seasonEnded ? "Ended" : "Now";
    // The marker is sorted out before the search, which would otherwise compare it with the entry
    // ranks as if it were a place.
    if (rank == MOBAUserData::kUnranked)
        return ToLanguage(Format("UI_MOBASeason_{0}_Unranked", when));
    // The best bracket reached is the one with the smallest entry rank that is not above the rank.
    const auto best = std::ranges::lower_bound(entries, rank);
    // With entries 10, 50 and 100, rank 30 finds 50 and rank 100 finds 100. Rank 101 finds nothing
    // and falls through to the missed text, which names 100, the easiest bracket to reach.
    if (best != entries.end())
        return Format(ToLanguage(Format("UI_MOBASeason_{0}_Reached_Format2", when)), ShownCount(rank),
                      ShownCount(*best));
    return Format(ToLanguage(Format("UI_MOBASeason_{0}_Missed_Format2", when)), ShownCount(rank),
                  ShownCount(entries.back()));
}

int MOBASeasonModel::GetBonusCountLastRank() {
    return static_cast<int>(
        std::ranges::count_if(GetSeasonBonusStateByLastRank(), &MOBASeasonBonusRectModel::canClaim));
}

void MOBASeasonBonsuRectView::SetView(const std::string& topic, const std::vector<DefaultGoods>& goods,
                                      bool canClaim) {
    m_Topic->SetText(topic);
    const Ref<GoodsItems> slots[] = {m_Goods1, m_Goods2, m_Goods3, m_Goods4};
    // Two goods fill the first two slots and hide the others. Goods after the fourth have no slot
    // here, though the claim still includes them.
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        slots[i]->GetNode().SetActive(i < goods.size());
        if (i < goods.size())
            slots[i]->SetGoods(goods[i]);
    }
    m_Mask->SetActive(!canClaim);
}

void MOBASeasonBonusPopBase::OnEnable() {
    StackPopBase::OnEnable();
    m_Button->onClick.Add(this, &MOBASeasonBonusPopBase::OnClickButton);
}

void MOBASeasonBonusPopBase::OnDisable() {
    // Pairs with the Add in OnEnable, so a popup that is enabled again is not subscribed twice.
    m_Button->onClick.RemoveAllOf(this);
    StackPopBase::OnDisable();
}

void MOBASeasonBonusPopBase::ClearRows() {
    for (const Ref<Node>& row : m_ShowingRect)
        if (row)
            row->Destroy();
    m_ShowingRect.clear();
}

void MOBASeasonBonusPopBase::SetView(const std::vector<MOBASeasonBonusRectModel>& rows) {
    // Rows from an earlier call go first, so a second call replaces the list instead of extending
    // it.
    ClearRows();
    for (const MOBASeasonBonusRectModel& row : rows) {
        const auto view =
            MOBAFactory::CreateFromTemplate<MOBASeasonBonsuRectView>(kRowTemplate, m_ScrollContent);
        if (!view)
            continue;
        view->SetView(Format(ToLanguage("UI_MOBASeasonResult_EnterRank_Format1"), ShownCount(row.enterRank)),
                      row.goodsInRank, row.canClaim);
        m_ShowingRect.emplace_back(&view->GetNode());
    }
}

void MOBASeasonBonusPopBase::SetButton(const std::string& buttonText, bool isEnable, Callback<> click) {
    if (isEnable)
        m_Button->SetNormalText(buttonText);
    else
        m_Button->SetDisableText(buttonText);
    onClick = std::move(click);
}

void MOBASeasonBonusPopBase::SetStanding(const std::string& text) {
    m_Standing->SetText(text);
}

void MOBASeasonBonusPopBase::OnClickButton() {
    // Taken once: a second tap while the popup closes must not pay again.
    const Callback<> click = std::exchange(onClick, {});
    if (click)
        click();
}

void MOBASeasonBonusPopBase::Closed() {
    // Dropping the click also releases what it captured, such as the claim's list of goods.
    onClick = {};
    ClearRows();
}

Ref<StackPop_MOBASeasonBonus> MOBASeasonController::OpenLadderSeasonBonusPop() {
    const auto pop =
        StackPopManager::Instance().Open<StackPop_MOBASeasonBonus>(StackPopEnum::StackPop_MOBASeasonBonus);
    if (!pop)
        return pop;
    const int rank = GameDataManager::MOBAUserData().ranking;
    // The static call works from the present rank and leaves the cache for the ended season
    // untouched.
    pop->SetView(MOBASeasonModel::GetSeasonBonusState(rank));
    pop->SetStanding(MOBASeasonModel::StandingText(rank, false));
    pop->SetButton("UI_MOBASeasonResult_CanNotClaim", false, Callback<>::Unowned([] {}));
    return pop;
}

Ref<StackPop_MOBASeasonBonusClaim> MOBASeasonController::OpenLadderSeasonClaimBonusPop() {
    // This is a copy because the rows are sorted anew below, and the cached list must keep its
    // order.
    std::vector<MOBASeasonBonusRectModel> rows = model().GetSeasonBonusStateByLastRank();
    std::size_t all = 0;
    std::vector<DefaultGoods> claimable;
    for (const MOBASeasonBonusRectModel& row : rows) {
        all += row.goodsInRank.size();
        if (row.canClaim)
            claimable.insert(claimable.end(), row.goodsInRank.begin(), row.goodsInRank.end());
    }
    // The count covers the goods of every bracket, reached or not. At 0 the pending bonus ends
    // without a popup; a rank that merely reaches no bracket still gets one, with nothing to
    // claim.
    if (all == 0) {
        MOnCompleteClaim();
        return {};
    }
    const auto pop = StackPopManager::Instance().Open<StackPop_MOBASeasonBonusClaim>(
        StackPopEnum::StackPop_MOBASeasonBonusClaim);
    // The season state has not been touched yet, so a popup that fails to open leaves the bonus
    // pending.
    if (!pop)
        return pop;
    // Largest entry rank first, the reverse of the look-only popup: 100, 50, 10.
    std::ranges::stable_sort(rows, std::greater{}, &MOBASeasonBonusRectModel::enterRank);
    pop->SetView(rows);
    pop->SetStanding(
        MOBASeasonModel::StandingText(GameDataManager::MOBAUserData().lastLadderRankingResult, true));
    const bool canClaim = !claimable.empty();
    pop->SetButton(canClaim ? "UI_MOBASeasonResult_CanClaim" : "UI_MOBASeasonResult_CanNotClaim", canClaim,
                   Callback<>(Ref<const Object>(pop), [canClaim, claimable, pop] {
                       if (!canClaim)
                           return;
                       // The state says whether this season is still unpaid, even across two popups.
                       if (GameDataManager::MOBAUserData().ladderSeasonState == 0)
                           return;
                       // The state becomes 0 before the goods are added, so a click in another
                       // claim popup stops at the check above. The captured claimable list is a
                       // copy and outlives the model that this call replaces.
                       MOBASeasonController::Instance().MOnCompleteClaim();
                       GameFactoryManager::SubbranchFactory().AddAndShowGetItem(claimable, true, false);
                       pop->Close();
                   }));
    return pop;
}

void MOBASeasonController::MOnCompleteClaim() {
    MOBAUserData& data = GameDataManager::MOBAUserData();
    data.ladderSeasonState = 0;
    data.fixedRankAward.clear();
    // A new model starts with an empty cache, so the next season's list is built afresh even if
    // that season ends on the same rank.
    m_Model = std::make_unique<MOBASeasonModel>();
    NewMOBASeasonBonusCfg::needDic().clear();
    data.SaveData();
}

} // namespace quorin
