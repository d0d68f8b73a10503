#pragma once

#include "config/subbranch/SubbranchEnums.h"
#include "engine/base/NamedEnum.h"

#include <memory>
#include <string>
#include <vector>

namespace quorin {

/// The button that the player pressed on a duel's result.
NAMED_ENUM(PKResultClickBtn, Succ = 0, Fail = 1, FailGo1 = 2, FailGo2 = 3)

/// One fighter of either side of a duel.
struct PKShopMemberInfo {
    std::string ID; ///< The player's managers only.
    std::string name;
    std::string lv;
    int rank = 0;
    int Business = 0;
    int Negotiate = 0;
    int Management = 0;
    std::string iconResName;
    std::string prefabName;
    std::string prefabAbName;
    bool isSlect = false;

    /// The value that a round of this type compares; 0 for a type that compares nothing.
    int Attribute(int type) const;
};

/// Fighters are shared: a re-sorted list shows the same ones, with their marks.
using PKFighter = std::shared_ptr<PKShopMemberInfo>;

/// How one round went.
struct PKRoundResult {
    int type = 0; ///< The attribute fought, with an unknown event already drawn.
    int userScore = 0;
    int enemyScore = 0;
    bool ret = false;
};

/// The score of a duel, and when it stops.
struct PKScore {
    int rounds = 0;
    int won = 0;
    int lost = 0;

    static PKScore Of(int rounds, const std::vector<PKRoundResult>& results);
    int Played() const { return won + lost; }
    /// Rounds are left and neither side has more than half of them.
    bool Continues() const;
    /// Either side is one round from taking the duel.
    bool NextIsMatchPoint() const;
};

namespace PKRules {

/// A duel has one to five rounds.
inline constexpr int kMaxRounds = 5;

/// Type 4 draws its attribute from `roll`, 0 to 299, a third each. A tie goes to the rival.
PKRoundResult EventResult(int type, const PKShopMemberInfo& user, const PKShopMemberInfo& enemy, int roll);
/// The same with a fresh roll.
PKRoundResult EventResult(int type, const PKShopMemberInfo& user, const PKShopMemberInfo& enemy);

/// More rounds won than lost; a draw is a lost duel.
bool IsWin(const std::vector<PKRoundResult>& results);

/// The line-up slots that a duel of `rounds` uses, of five: one round stands in the middle, three in the
/// middle three, the others from the left.
std::vector<int> UsedTopSlots(int rounds);

/// The shift of a rival's attribute in a shard duel: from first - 1 to second - 1, both included, for a
/// range of two; -1 for any other.
int DrawShift(const std::vector<std::string>& randomValue);
/// A shifted attribute is at least 1.
int Shifted(int value, int shift);

} // namespace PKRules

} // namespace quorin
