/*
 * Prepares the tournaments at load and draws what their practice games pay. Loading sorts the
 * matches and fills in their awards, which lets `FindMatch` go straight to a match by its place.
 * The three practice draws share `GetRandomList`: it puts the entries in a weighted random order,
 * and each draw takes its picks from the front.
 */
#include "config/esports/ESportsMatchCfgs.h"

#include "config/RowSearch.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <map>

namespace quorin {

namespace {

using PracticeEntry = ESportsMatchCfg_Practice;

/// The count of a single award whose entry has no range.
constexpr const char* kDefaultSingleCount = "10";

void AddAwards(std::vector<DefaultAward>& awards, const std::string& goodsID, const std::string& count) {
    DefaultAward award(goodsID, count);
    // An empty id is skipped, so a goods column left blank adds no award.
    if (!goodsID.empty() && !award.IsEmptyGoods())
        awards.push_back(std::move(award));
}

bool HasCountRange(const PracticeEntry& entry) {
    // Must hold before `RandomCount[0]` or `[1]` is read; the callers check it first.
    return entry.RandomCount.size() == 2;
}

int DrawCount(const PracticeEntry& entry) {
    if (!HasCountRange(entry))
        return RandomRange(1, 3);
    // The upper bound is exclusive, hence the + 1: a range of 2 and 5 draws 2 to 5. The default
    // above draws 1 or 2.
    return RandomRange(ToInt(entry.RandomCount[0]), ToInt(entry.RandomCount[1]) + 1);
}

/// Draws one of the entries that the screens show, and gives it in the count that `countOf` names.
template <class CountOf>
std::vector<DefaultAward> DrawSingleAward(const ESportsMatchCfg& tournament, CountOf countOf) {
    std::vector<DefaultAward> awards;
    for (const PracticeEntry* entry : PracticeEntry::GetRandomList(tournament.GetPracticesByID())) {
        if (entry->IsShow > 0) {
            AddAwards(awards, entry->MayGetGoods,
                      HasCountRange(*entry) ? countOf(*entry) : kDefaultSingleCount);
            // The first shown entry ends the draw, even if `AddAwards` skipped its goods. The
            // result is then empty, as it is when no entry is shown.
            break;
        }
    }
    return awards;
}

} // namespace

void ESportsMatchCfg_Matches::Init(bool isLastMatch) {
    IsLastMatch = isLastMatch;
    GetAwards.clear();
    AddAwards(GetAwards, GoodsID1, GoodsCount1);
    AddAwards(GetAwards, GoodsID2, GoodsCount2);
    AddAwards(GetAwards, GoodsID3, GoodsCount3);
}

std::vector<const PracticeEntry*>
ESportsMatchCfg_Practice::GetRandomList(std::vector<const PracticeEntry*> entries) {
    int spread = 0;
    // The + 1 leaves room for chance when all weights are 0. Weights 1 and 3 give a spread of 6,
    // so they score 1 to 6 and 3 to 8, and the lighter one can still win. On a tie the earlier
    // entry stays ahead.
    for (const PracticeEntry* entry : entries)
        spread += entry->Weight + 1;

    // The weight is a head start in a race that chance decides for the most part.
    std::vector<std::pair<int, const PracticeEntry*>> race;
    for (const PracticeEntry* entry : entries)
        race.emplace_back(entry->Weight + RandomRange(0, spread), entry);
    std::ranges::stable_sort(race, std::greater(), [](const auto& runner) { return runner.first; });

    std::ranges::transform(race, entries.begin(), [](const auto& runner) { return runner.second; });
    return entries;
}

void ESportsMatchCfg::AfterLoaded() {
    if (Matches.empty())
        LLog::e("", "配置异常 ID=" + ID);

    std::ranges::stable_sort(Matches, {}, [](const auto& match) { return ToInt(match.MatchTimes); });
    int place = 0;
    for (ESportsMatchCfg_Matches& match : Matches) {
        // `place` counts every row, misnumbered or not. Of the times 1, 2 and 4 the third is
        // logged, as 4 is not 3: it keeps its empty awards, and no match is marked as the final.
        if (ToInt(match.MatchTimes) == ++place)
            match.Init(place == MatchesCount());
        else
            LLog::e("", Format("配置异常 ID={0} , order={1} ,times={2}", ID, place, match.MatchTimes));
    }
}

std::vector<DefaultConditioin> ESportsMatchCfg::GetEnrollCondition() const {
    std::vector conditions{DefaultConditioin(ConditionType1, ConditionValue1),
                           DefaultConditioin(ConditionType2, ConditionValue2)};
    std::erase_if(conditions,
                  [](const auto& condition) { return ConditionHelper::IsConditionNull(condition); });
    return conditions;
}

const ESportsMatchCfg_Matches* ESportsMatchCfg::FindMatch(int times) const {
    if (Matches.empty()) {
        LLog::e("", Format("未找到配置 matchID = {0} ,order = {1}", ID, times));
        return nullptr;
    }
    if (times < 1)
        LogWarning("==当前比赛" + ID + "场次已经小于最小场次,默认使用场次1");
    else if (times > MatchesCount())
        LogWarning("==当前比赛" + ID + "场次已经超过最大场次,默认使用当前最大场次");
    // Of five matches, 0 gives the first and 9 the fifth. `std::clamp` needs its upper bound to be
    // at least 1, which the return for an empty list ensures.
    return &Matches[std::clamp(times, 1, MatchesCount()) - 1];
}

const ESportsMatchCfg_Matches* ESportsMatchCfg::GetMathcByID(std::string_view id) const {
    return FirstRow(Matches, [&](const auto& match) { return match.ID == id; });
}

const ESportsMatchCfg_Matches* ESportsMatchCfg::GetRandomMathcByID() const {
    auto matches = RowsWhere(Matches, [this](const auto& match) { return match.ID == ID; });
    // The matches are sorted by `MatchTimes`, so the last one is the final.
    if (matches.size() > 1)
        matches.pop_back();
    return GetRandElement(matches);
}

std::vector<const PracticeEntry*> ESportsMatchCfg::GetPracticesByID() const {
    return RowsWhere(Practice, [this](const PracticeEntry& entry) { return entry.ID == ID; });
}

std::vector<DefaultAward> ESportsMatchCfg::GetPracticeAwards() const {
    std::map<int, const PracticeEntry*> chosenByIndex;
    for (const PracticeEntry* entry : PracticeEntry::GetRandomList(GetPracticesByID())) {
        // `emplace` keeps the first entry of an index, and a repeated index does not use up the
        // limit. With a limit of 2 and the shuffled indices 3, 3, 1, 2, the first 3 and the 1 are
        // kept, and the map then pays 1 before 3. A limit below 1 counts as 1.
        if (std::ssize(chosenByIndex) < std::max(PracticeMaxGetItem, 1))
            chosenByIndex.emplace(entry->AwardIndex, entry);
    }

    std::vector<DefaultAward> awards;
    for (const auto& [index, entry] : chosenByIndex)
        AddAwards(awards, entry->MayGetGoods, std::to_string(DrawCount(*entry)));
    return awards;
}

std::vector<DefaultAward> ESportsMatchCfg::BringGoodsGetPracticeAwards() const {
    return DrawSingleAward(*this, [](const PracticeEntry& entry) {
        // Doubled in 64 bits, where no `int` can overflow: a range of 2 and 5 gives 10.
        return std::to_string(std::int64_t{2} * ToInt(entry.RandomCount[1]));
    });
}

std::vector<DefaultAward> ESportsMatchCfg::HardwareGetPracticeAwards() const {
    return DrawSingleAward(*this, [](const PracticeEntry& entry) { return entry.RandomCount[0]; });
}

void ESportsMatchCfgs::DoAfterConfigLoaded(std::vector<Row>& rows) {
    for (Row& tournament : rows)
        tournament.AfterLoaded();
}

} // namespace quorin
