#include "config/moba/NewMOBALadderEnemyCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"
#include "esports/moba/model/MOBAModel.h"
#include "save/GameDataManager.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/time/TimeHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace quorin {
namespace {

constexpr int kTopCount = 10;
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 10;
/// Offers drawn from a place at or above the top start this far below the deepest offer so far.
constexpr int kTopOfferStep = 4;

int UpperOf(const NewMOBALadderEnemyCfg& row) {
    if (row.Ranking.size() == 2)
        return ToInt(row.Ranking[1]);
    if (row.Ranking.size() == 1)
        return ToInt(row.Ranking[0]);
    return 0;
}

bool Holds(const NewMOBALadderEnemyCfg& row, std::int64_t rank) {
    return row.Ranking.size() >= 2 && ToLong(row.Ranking[0]) <= rank && rank <= ToLong(row.Ranking[1]);
}

/// The top ten are ten cafes: a newcomer to it who carries a name that one of `others` carries takes one of
/// the names still free instead (none is free only if the table has fewer names than places).
void NameApartFrom(MOBAUserData_SimulateEnemyArgs& newcomer, const std::ranges::range auto& others) {
    const auto carried = [&](const std::string& name) {
        return std::ranges::any_of(others, [&](const auto& other) { return other.name == name; });
    };
    if (!carried(newcomer.name))
        return;
    std::vector<std::string> free;
    for (const std::string& id : GameDataManager::GameSetting().CafeNames) {
        if (std::string name = ToLanguage(id); !carried(name))
            free.push_back(std::move(name));
    }
    if (!free.empty())
        newcomer.name = GetRandElement(free);
}

/// A cafe name that nobody in the saved top ten carries, so that the board and the offers, the attackers
/// among them, never show two cafes of one name; any name when the table holds no other.
std::string UnboardedCafeName() {
    const std::vector<std::string>& ids = GameDataManager::GameSetting().CafeNames;
    if (ids.empty())
        return {};
    const auto& top = GameDataManager::MOBAUserData().top10;
    std::vector<std::string> free;
    for (const std::string& id : ids)
        if (std::string name = ToLanguage(id);
            std::ranges::none_of(top, [&](const auto& entry) { return entry.name == name; }))
            free.push_back(std::move(name));
    return free.empty() ? ToLanguage(GetRandElement(ids)) : GetRandElement(free);
}

SpriteName LevelPortrait(int level) {
    return SpriteName("MOBA_Potrait_Level" + std::to_string(std::clamp(level, kLowestLevel, kHighestLevel)));
}

/// The player sorts just before the opponent of his rank, and an unranked player last.
float TopOrder(const MOBAUserData_SimulateEnemyArgs& entry) {
    const double key =
        static_cast<double>(std::clamp(entry.rank, 0, 10000000)) * 10 - (entry.isPlayer ? 1 : 0);
    return static_cast<float>(std::min<double>(std::numeric_limits<int>::max(), key));
}

} // namespace

const NewMOBALadderEnemyCfg* MOBAModel::GetEnemyConfigByRank(int rank) {
    std::vector<const NewMOBALadderEnemyCfg*> rows;
    for (const NewMOBALadderEnemyCfg& row : GameDataManager::NewMOBALadderEnemyCfgs().DesList())
        rows.push_back(&row);
    if (rows.empty())
        return nullptr;
    std::ranges::stable_sort(rows, {}, [](const NewMOBALadderEnemyCfg* row) { return UpperOf(*row); });
    for (const NewMOBALadderEnemyCfg* row : rows) {
        if (Holds(*row, rank))
            return row;
    }
    return rows.back();
}

int MOBAModel::GetRankLevel(std::int64_t rank) {
    for (const NewMOBALadderEnemyCfg& row : GameDataManager::NewMOBALadderEnemyCfgs().DesList()) {
        if (Holds(row, rank))
            return row.Level;
    }
    return kLowestLevel;
}

MOBALadderPerson MOBAModel::CreateNewEnemyData(int rank) {
    const NewMOBALadderEnemyCfg* band = GetEnemyConfigByRank(rank);
    if (!band)
        return nullptr;
    if (rank < 1 || (band->Ranking.size() >= 2 && ToInt(band->Ranking[1]) < rank))
        rank = RandStr2Int(band->Ranking);
    const std::string name = UnboardedCafeName();
    const std::int64_t battlePoint =
        std::max<std::int64_t>(100, RandStr2Int(band->BattlePointRange) / 100 * 100);
    const int operation = RandStr2Int(band->OperationRange);
    const int support = RandStr2Int(band->SupportRange);
    const int consciousness = RandStr2Int(band->ConsciousnessRange);
    const int coordination = RandStr2Int(band->CoordinationRange);
    auto person = std::make_shared<MOBALadderPersonModel>(false, name, rank, battlePoint, operation, support,
                                                          consciousness, coordination);
    person->headIcon = LevelPortrait(GetRankLevel(rank));
    return person;
}

MOBALadderPerson MOBAModel::GetNewPersonModel(const MOBAUserData_SimulateEnemyArgs& args) {
    auto person = std::make_shared<MOBALadderPersonModel>(args.isPlayer, args.name, args.rank,
                                                          args.battlePoint, args.operation, args.support,
                                                          args.consciousness, args.coordination);
    person->headIcon = LevelPortrait(GetRankLevel(args.rank));
    return person;
}

MOBAUserData_SimulateEnemyArgs MOBAModel::ToArgs(const MOBALadderPersonModel& person) {
    MOBAUserData_SimulateEnemyArgs args;
    args.name = person.name;
    args.battlePoint = person.battlePoint;
    args.operation = person.operation;
    args.support = person.support;
    args.consciousness = person.consciousness;
    args.coordination = person.coordination;
    args.rank = person.rank;
    args.isPlayer = person.isPlayer;
    return args;
}

void MOBAModel::CheckAndRefreshSeasonIfNeed() {
    MOBAUserData& data = GameDataManager::MOBAUserData();
    const MOBALadderPerson playerCard = GetPlayerInifo();
    const MOBAUserData_SimulateEnemyArgs player = ToArgs(*playerCard);
    if (const std::optional<std::int64_t> now = GameDataManager::GetServerTimeStamp()) {
        if (data.seasonEndTime == 0) {
            data.seasonEndTime = TimeHelper::GetNextWeek();
            data.SaveData();
            return;
        }
        if (*now >= data.seasonEndTime) {
            data.seasonEndTime = TimeHelper::GetNextWeek();
            const std::vector<MOBAUserData_SimulateEnemyArgs> fresh = MGetNewTop10(kTopCount);
            data.top10.assign(fresh.begin(), fresh.end());
            MOnRefreshLadderSeason();
            data.SaveData();
            return;
        }
    }
    std::erase_if(data.top10, [](const MOBAUserData_SimulateEnemyArgs& entry) { return entry.isPlayer; });
    MSetRankByIndex(data.top10);
    while (std::ssize(data.top10) < kTopCount) {
        const MOBALadderPerson added = CreateNewEnemyData(static_cast<int>(data.top10.size()) + 1);
        if (!added)
            break;
        MOBAUserData_SimulateEnemyArgs entry = ToArgs(*added);
        NameApartFrom(entry, data.top10);
        data.top10.push_back(std::move(entry));
    }
    data.top10.push_back(player);
    std::ranges::stable_sort(data.top10, {}, TopOrder);
    if (std::ssize(data.top10) > kTopCount)
        data.top10.erase(data.top10.begin() + kTopCount);
    MSetRankByIndex(data.top10);
    data.SaveData();
}

std::vector<MOBALadderPerson> MOBAModel::GetTop10() {
    CheckAndRefreshSeasonIfNeed();
    std::vector<MOBALadderPerson> top;
    for (const MOBAUserData_SimulateEnemyArgs& entry : GameDataManager::MOBAUserData().top10)
        top.push_back(GetNewPersonModel(entry));
    if (std::ssize(top) < kTopCount) {
        LLog::e("MOBALadderTop10", "Top10数量不足10");
        top.resize(kTopCount);
    }
    return top;
}

std::vector<MOBAUserData_SimulateEnemyArgs> MOBAModel::MGetNewTop10(int count) const {
    std::vector<MOBAUserData_SimulateEnemyArgs> list;
    for (int rank = 1; rank <= count; ++rank) {
        if (const MOBALadderPerson person = CreateNewEnemyData(rank)) {
            MOBAUserData_SimulateEnemyArgs entry = ToArgs(*person);
            NameApartFrom(entry, list);
            list.push_back(std::move(entry));
        }
    }
    MOBAUserData_SimulateEnemyArgs player = ToArgs(*GetPlayerInifo());
    const int playerRank = player.rank == -1 ? std::numeric_limits<int>::max() : player.rank;
    std::size_t index = 0;
    if (list.empty() || playerRank < list.front().rank)
        index = 0;
    else if (playerRank > list.back().rank)
        index = list.size();
    else
        index = static_cast<std::size_t>(
            std::ranges::find_if(list, [&](const auto& entry) { return entry.rank >= playerRank; }) -
            list.begin());
    if (index < list.size())
        list[index] = player;
    return list;
}

void MOBAModel::MSetRankByIndex(std::deque<MOBAUserData_SimulateEnemyArgs>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].rank = static_cast<int>(i) + 1;
}

void MOBAModel::MOnRefreshLadderSeason() {
    MOBAUserData& data = GameDataManager::MOBAUserData();
    data.lastLadderRankingResult = data.ranking;
    data.isRanking = false;
    data.ranking = MOBAUserData::kUnranked;
    data.ladderSeasonState = 1;
    data.SaveData();
    onResetLadderInGame();
}

MOBALadderPerson MOBAModel::MGetChallengeEnemy(int hopeEnemyRank) {
    if (hopeEnemyRank < 0)
        return nullptr;
    if (hopeEnemyRank >= 1 && hopeEnemyRank <= kTopCount)
        return GetTop10()[static_cast<std::size_t>(hopeEnemyRank) - 1];
    return CreateNewEnemyData(hopeEnemyRank);
}

void MOBAModel::RefreshEnemyInPop() {
    if (!ladderEnemyInPop.empty())
        return;
    std::vector<MOBALadderPerson> offers;
    const int ranking = GameDataManager::MOBAUserData().ranking;
    int anchor = ranking == MOBAUserData::kUnranked
                     ? static_cast<int>(GameDataManager::NewMOBALadderEnemyCfgs().MaxRank())
                     : ranking;
    int deepest = 1;
    for (int tries = kOfferTries; offers.size() <= 2 && tries > 0; --tries) {
        const NewMOBALadderEnemyCfg* band = GetEnemyConfigByRank(anchor);
        if (!band) {
            LLog::e("MOBA", "未找到 rank=" + std::to_string(anchor) + " 对应配置");
            break;
        }
        int target = anchor + RandStr2Int(band->RankingOffset);
        if (target <= 0) {
            target = deepest + kTopOfferStep;
            deepest = std::max(deepest, target);
        }
        const MOBALadderPerson candidate = MGetChallengeEnemy(target);
        if (!candidate || candidate->isPlayer)
            continue;
        if (std::ranges::any_of(offers, [&](const MOBALadderPerson& offer) {
                return offer->name == candidate->name || offer->rank == candidate->rank;
            }))
            continue;
        offers.push_back(candidate);
        deepest = std::max(deepest, target);
        anchor = target;
    }
    std::ranges::stable_sort(offers, {}, [](const MOBALadderPerson& offer) { return offer->rank; });
    ladderEnemyInPop = std::move(offers);
}

} // namespace quorin
