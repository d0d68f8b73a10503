#pragma once

#include "config/subbranch/PKDebrisPoolCfgs.h"
#include "subbranch/rules/Subbranch.h"

#include <string>
#include <vector>

namespace quorin {

/// The shard cards of a debris store: the pool, the three cards drawn and the one picked. A screen holds it
/// and hands it on to its handlers, so that a retry or a redraw after the screen has closed still acts on
/// this store's pool and nothing else.
class SubbranchPKDebrisSession {
public:
    /// The card that the first won debris duel of a game always offers.
    static constexpr const char* kFirstCardID = "PKDebrisPool6001";
    /// "0" until the first card has been offered.
    static constexpr const char* kFirstCardKey = "FirstDebrisPk";
    static constexpr int kCards = 3;

    explicit SubbranchPKDebrisSession(SubbranchCity city);

    SubbranchCity City() const { return m_City; }
    /// Highest rank first.
    const std::vector<PKDebrisPoolCfg>& Pool() const { return m_Pool; }
    const std::vector<PKDebrisPoolCfg>& Cards() const { return m_Cards; }

    /// A card's weight in this game: 1 once the player holds every shard that its manager can use.
    int WeightOf(const PKDebrisPoolCfg& row) const;
    /// Draws three cards by weight; the first draw of a game includes the first card. Empty for a pool of
    /// fewer than three.
    const std::vector<PKDebrisPoolCfg>& RandomData();
    /// Grants the picked card's shards. False for a pick that is no card, or a second pick.
    bool OnChose(int index);
    bool Chosen() const { return m_Chosen; }

private:
    SubbranchCity m_City;
    std::vector<PKDebrisPoolCfg> m_Pool;
    std::vector<PKDebrisPoolCfg> m_Cards;
    bool m_Chosen = false;
};

} // namespace quorin
