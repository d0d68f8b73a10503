/*
 * Tries every ordered choice of distinct managers, one per round, by depth-first search and keeps
 * the best. Each step adds one round's odds to running totals passed down the recursion, so a full
 * line-up is judged without rescoring. Five managers over three rounds make 5 * 4 * 3 = 60
 * line-ups.
 */
#include "playtest/LineUp.h"

#include "config/subbranch/SubbranchEnums.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {
namespace {

constexpr std::array kKnownKinds = {static_cast<int>(PKEventType::PKEventBusiness),
                                    static_cast<int>(PKEventType::PKEventNegotiation),
                                    static_cast<int>(PKEventType::PKEventManage)};

/// A round's chance and lead; an unknown kind is drawn evenly among the three.
std::pair<float, float> RoundOdds(int type, const PKShopMemberInfo& mine, const PKShopMemberInfo& rival) {
    const bool known = std::ranges::find(kKnownKinds, type) != kKnownKinds.end();
    const std::vector<int> kinds =
        known ? std::vector<int>{type} : std::vector<int>(kKnownKinds.begin(), kKnownKinds.end());
    // Leads of 3, -1 and 2 in an unknown round give 2/3 of a win and a margin of 4/3. A level
    // attribute counts as not won.
    float wins = 0;
    float margin = 0;
    for (const int kind : kinds) {
        const int lead = mine.Attribute(kind) - rival.Attribute(kind);
        wins += lead > 0 ? 1.0f : 0.0f;
        margin += static_cast<float>(lead);
    }
    const auto count = static_cast<float>(kinds.size());
    return {wins / count, margin / count};
}

struct LineUpSearch {
    const std::vector<int>& types;
    const std::vector<PKShopMemberInfo>& rivals;
    const std::vector<PKShopMemberInfo>& mine;
    std::vector<int> order;
    std::vector<bool> used;
    LineUpOdds best;
    bool found = false;

    void From(std::size_t round, float wins, float margin) {
        if (round == types.size()) {
            // `found` lets the first full line-up in even if it wins nothing and trails, which the
            // zeroes in `best` would otherwise beat. On a full tie the earlier one stays.
            if (!found || wins > best.wins || (wins == best.wins && margin > best.margin))
                best = {.order = order, .wins = wins, .margin = margin};
            found = true;
            return;
        }
        const PKShopMemberInfo nobody;
        const PKShopMemberInfo& rival = round < rivals.size() ? rivals[round] : nobody;
        for (std::size_t each = 0; each < mine.size(); ++each) {
            if (used[each])
                continue;
            const auto [roundWins, roundMargin] = RoundOdds(types[round], mine[each], rival);
            // Undone after the recursion, so that the next candidate starts from the same state.
            used[each] = true;
            order.push_back(static_cast<int>(each));
            From(round + 1, wins + roundWins, margin + roundMargin);
            order.pop_back();
            used[each] = false;
        }
    }
};

} // namespace

LineUpOdds BestLineUp(const std::vector<int>& types, const std::vector<PKShopMemberInfo>& rivals,
                      const std::vector<PKShopMemberInfo>& mine) {
    // The empty order returned here does not take the duel, since 0 > 0 is false.
    if (types.empty() || mine.size() < types.size())
        return {};
    LineUpSearch search{
        .types = types, .rivals = rivals, .mine = mine, .used = std::vector<bool>(mine.size())};
    search.From(0, 0, 0);
    return search.best;
}

} // namespace quorin
