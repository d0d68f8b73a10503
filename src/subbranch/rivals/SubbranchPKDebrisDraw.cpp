/*
 * Draws the shard cards of a debris store and grants the one picked. The constructor copies the
 * city's pool once; RandomData then weighs every card through WeightOf, draws, and clears the
 * earlier pick, after which OnChose accepts a single card. Cards whose shards are no longer needed
 * are remembered in the shared session rather than in this object, while the one-time first card
 * is remembered in the preferences.
 */
#include "subbranch/rivals/SubbranchPKDebrisDraw.h"

#include "characters/factories/SubbranchFactory.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/math/MathTools.h"
#include "core/text/Conversions.h"
#include "engine/base/App.h"
#include "engine/storage/Preferences.h"
#include "save/GameDataManager.h"
#include "save/records/progress/InBagItemUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"

#include <algorithm>

namespace quorin {

namespace {

/// A card's weight as a copy can carry it into the draw.
struct WeightedCard {
    // Points into m_Pool, which does not change while the draw runs.
    const PKDebrisPoolCfg* row;
    int weight;
    int GetPow() const { return weight; }
};

} // namespace

SubbranchPKDebrisSession::SubbranchPKDebrisSession(SubbranchCity city) : m_City(city) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    // Without a debris row the pool stays empty, and so does each draw from it.
    if (!row || row->PkDebrisCfgs.empty())
        return;
    for (const PKDebrisPoolCfg* card :
         GameDataManager::PKDebrisPoolCfgs().GetPoolList(row->PkDebrisCfgs.front().DebrisPool))
        m_Pool.push_back(*card);
    // The sort is stable, so cards of equal rank keep the order of the table.
    std::ranges::stable_sort(m_Pool, std::greater{}, [](const PKDebrisPoolCfg& card) { return card.rank(); });
}

int SubbranchPKDebrisSession::WeightOf(const PKDebrisPoolCfg& row) const {
    std::set<std::string>& spent = Subbranch::Session().spentDebrisCards;
    // Once marked, a card stays at 1 without another look at the bag, even if shards are spent
    // later in the session.
    if (spent.contains(row.ID))
        return 1;
    const ShopManagerCfg* manager =
        GameDataManager::ShopManagerCfgs().GetShopManagerCfgByGoodsID(row.DebrisID);
    if (!manager)
        return row.Pow;
    const SubbranchShopManagerUserDataArgs* owned =
        SubbranchShopManagerUtility::GetShopManagerUserData(manager->ID);
    // A manager not yet hired counts as level 0. For one at level 2, with levels 3 and 4 costing
    // 30 and 40, the need is 70: holding 70 gives weight 1, holding 69 keeps Pow.
    const int level = owned ? owned->level : 0;
    std::int64_t need = 0;
    // Only the levels above the owned one count here, unlike the hire's test of complete shards.
    for (const ShopManagerCfg_Lv& each : manager->Lv)
        if (each.Level > level)
            need += ToInt(each.RankupGoodsCount1, 0);
    const InBagItemUserDataArgs* item = GameDataManager::InBagItemUserData().Find(row.DebrisID);
    if (!item || item->Count < need)
        return row.Pow;
    spent.insert(row.ID);
    return 1;
}

const std::vector<PKDebrisPoolCfg>& SubbranchPKDebrisSession::RandomData() {
    // A redraw drops the old cards and the old pick, so OnChose can grant again.
    m_Cards.clear();
    m_Chosen = false;
    std::vector<WeightedCard> weighted;
    for (const PKDebrisPoolCfg& row : m_Pool)
        weighted.push_back({&row, WeightOf(row)});
    for (const WeightedCard& card : MathTools::ChooseDataByWeight(weighted, kCards))
        m_Cards.push_back(*card.row);
    Preferences& prefs = App::Get<Preferences>();
    // An empty draw returns before the flag is set, so it does not use up the first-card offer.
    if (m_Cards.empty() || prefs.GetString(kFirstCardKey, "0") != "0")
        return m_Cards;
    if (std::ranges::none_of(m_Cards, [](const PKDebrisPoolCfg& card) { return card.ID == kFirstCardID; })) {
        // One drawn card makes way, so the number of cards stays the same; the first card goes to
        // the end.
        m_Cards.erase(m_Cards.begin());
        m_Cards.push_back(
            {.ID = kFirstCardID, .PKID = "SHPool", .DebrisID = "itemShopMgr3001", .Value = "1", .Pow = 0});
    }
    // Set also when the draw had already brought the first card by itself.
    prefs.SetString(kFirstCardKey, "1");
    return m_Cards;
}

bool SubbranchPKDebrisSession::OnChose(int index) {
    if (m_Chosen || index < 0 || index >= std::ssize(m_Cards))
        return false;
    // Marked before the grant, so that a second call made while the reward is shown is turned
    // away.
    m_Chosen = true;
    const PKDebrisPoolCfg& card = m_Cards[static_cast<std::size_t>(index)];
    SubbranchFactory{}.AddAndShowGetItem({DefaultGoods(card.DebrisID, std::string_view(card.Value))}, true,
                                         true);
    return true;
}

} // namespace quorin
