#include "playtest/ChainPlayer.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Format.h"
#include "guide/manager/GuideManager.h"
#include "playtest/ChainSight.h"
#include "playtest/GameDriver.h"
#include "playtest/LineUp.h"
#include "playtest/PlayerHands.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rivals/Pop_SubbranchPK.h"
#include "subbranch/rivals/SubbranchEnemyStoreRules.h"
#include "subbranch/rivals/SubbranchPKModel.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchHp.h"
#include "ui/popups/PopManager.h"

#include <optional>
#include <string>
#include <vector>

// The steady player on the rivals' map: the stores that he buys or challenges, the talent fair, and the
// duels.
namespace quorin {

using namespace chainplay;

void ChainPlayer::TakeOnRivals(City city) {
    if (!TapIfShown(m_Game, "Btn_Rivals"))
        return;
    m_Waiting.clear();
    m_Game.Wait(kChainSlide);
    CloseAll();
    // The stores that he bought have gathered diamonds for him.
    if (Subbranch::GetEnemyStoreHasBuyCount(city) > 0 && TapIfShown(m_Game, "Income/Collect"))
        m_Game.Wait(kChainGlance);
    for (int rival = 0; rival < kRivalsPerVisit && GuideManager::Instance().IsIdle(); ++rival) {
        // The stores stand on the map in the order in which they are taken on: the first that is not his.
        // A flag marks a store that is his, a padlock one that cannot be taken on yet.
        // A spot where no store of the city stands is scenery; a spot is named after its store's row, which
        // need not spell the city as the map does.
        std::optional<std::string> next;
        std::optional<int> index;
        for (const Sight::TapTarget& target : Sight::FindTapTargets()) {
            const std::string& name = target.node->GetName();
            if (name.starts_with(kRivalPrefix) && !IsShownInChain(name + "/Body/Flag") &&
                !IsShownInChain(name + "/Padlock") && (index = RivalIndex(city, name))) {
                next = name;
                break;
            }
        }
        if (!next || !index)
            break;
        const EnemyStoreState state = SubbranchEnemyStoreRules::DisplayedState(city, *index);
        const auto* row = GameDataManager::SubbranchCfgs().GetEnemyStore(city, *index);
        // He buys what he has beaten once his diamonds cover it, and challenges only a rival whose managers
        // his own can beat, as the challenge shows them.
        bool worthIt = state == EnemyStoreState::NeedBuy && row &&
                       GoodsBagUtility::Diamond().GetGoodsCount() >= row->Price;
        if (state != EnemyStoreState::NeedBuy) {
            const LineUpOdds odds = OddsAgainst(city, *index);
            worthIt = odds.TakesTheDuel();
            if (!worthIt)
                m_Waiting = odds.order.empty() ? Format("rival {0} waits for more managers", *index + 1)
                                               : Format("rival {0} waits, {1} of its {2} rounds in reach",
                                                        *index + 1, Tenths(odds.wins), odds.order.size());
        }
        if (!worthIt || !TapIfShown(m_Game, *next))
            break;
        m_Game.Wait(kChainSlide);
        if (TapIfShown(m_Game, "Body/Buy"))
            m_Game.Wait(kChainSlide);
        else if (TapIfShown(m_Game, "Body/Challenge"))
            Duel(false);
        CloseAll();
    }
    CloseAll();
    PlayFair(city);
    CloseAll();
    // The rivals' map has no way out but back to the flagship.
    TapIfShown(m_Game, "Btn_Flagship", kChainSlide);
    m_Game.Wait(kChainSlide);
}

bool ChainPlayer::WouldPlayFair(City city) {
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    if (!record || !row || row->PkDebrisCfgs.empty() || !SubbranchEnemyStoreRules::IsDebrisStoreOpen(city))
        return false;
    // He counts the attempts as the fair's screen shows them, with those that have come back since he last
    // looked (the count refills only where it is shown).
    record->RecoverTimeRemain();
    if (record->PkSurplusNum <= 0 || SubbranchHp::Count() < row->PkDebrisCfgs.front().HPPrice)
        return false;
    // The fair's rivals are those of the last store that he can take on, each attribute shifted by a draw
    // that the fair's row bounds; he counts on the worst.
    const std::vector<std::string>& shifts = row->PkDebrisCfgs.front().RandomValue;
    const int worst = shifts.size() == 2 ? ToInt(shifts[1], 0) - 1 : 0;
    SubbranchPKViewModel model;
    model.RefreshModels(city, record->GetLastUnlockEnemyIndex());
    const std::vector<PKShopMemberInfo> listed = ListedManagers(model);
    if (listed.size() < model.enemyShopMemberList.size())
        return false;
    // With every attempt in hand, one more would not come back: he spends one on the draw, whose rivals the
    // duel then shows and his line-up answers.
    const bool isFull = record->PkSurplusNum >= static_cast<int>(record->GetRecoverMax());
    return isFull || BestLineUp(model.RoundTypes(), Rivals(model, worst), listed).TakesTheDuel();
}

void ChainPlayer::PlayFair(City city) {
    if (!WouldPlayFair(city) || !TapIfShown(m_Game, kSpecialRival))
        return;
    m_Game.Wait(kChainSlide);
    if (TapIfShown(m_Game, "Body/Start", kChainSlide))
        Duel(true);
}

void ChainPlayer::Duel(bool fair) {
    m_Game.Wait(kChainSlide);
    if (IsShownInChain("Pop_SubbranchFindShopManager")) {
        Hire();
        return;
    }
    if (!m_Game.WaitFor([] { return IsShownInChain("Pop_SubbranchPK"); }, kChainSlide))
        return;
    // The line-up comes in with the rival's; he sends the managers who beat them, and lets the rounds play
    // themselves.
    m_Game.Wait(kChainSlide * 3);
    SendLineUp();
    m_Game.Wait(kChainGlance);
    TapIfShown(m_Game, "Auto");
    // A won fair goes straight to its shard cards, of which he keeps one.
    m_Game.WaitFor(
        [fair] {
            return IsShownInChain("End/Claim") || IsShownInChain("End/Leave") ||
                   (fair && IsShownInChain("Pop_SubbranchDebrisCardChoice"));
        },
        kLongestDuel);
    m_Game.Wait(kChainSlide);
    if (fair && IsShownInChain("Pop_SubbranchDebrisCardChoice")) {
        m_Game.Wait(kChainSlide * 2);
        TapIfShown(m_Game, "Table/C1", kChainSlide * 3);
        m_Game.Wait(kChainSlide * 2);
        CloseAll();
        return;
    }
    if (!TapIfShown(m_Game, "End/Claim"))
        TapIfShown(m_Game, "End/Leave");
    m_Game.Wait(kChainSlide);
}

void ChainPlayer::SendLineUp() {
    const Ref<Pop_SubbranchPK> pop =
        PopManager::Instance().GetActive<Pop_SubbranchPK>(PopName::Pop_SubbranchPK);
    const std::shared_ptr<SubbranchPKDuel> duel = pop ? pop->Duel() : nullptr;
    if (!duel)
        return;
    const auto tap = [this](int listed) {
        TapIfShown(m_Game, Format("Row_{0}/Item{1}/TeamList_Panel", listed / kPerLineUpRow,
                                  listed % kPerLineUpRow + 1));
    };
    for (const int listed :
         BestLineUp(duel->RoundTypes(), Rivals(duel->Model(), 0), ListedManagers(duel->Model())).order)
        tap(listed);
    // Where the list hides a manager he wants, he fills the line-up from the top of the list; a tap on one
    // already chosen would take him out again.
    const std::vector<PKShopMemberInfo> listed = ListedManagers(duel->Model());
    for (int each = 0;
         each < std::ssize(listed) && std::ssize(duel->LineUp()) < std::ssize(duel->RoundTypes()); ++each)
        if (!listed[static_cast<std::size_t>(each)].isSlect)
            tap(each);
}

} // namespace quorin
