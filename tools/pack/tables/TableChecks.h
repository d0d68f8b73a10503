#pragma once

#include "pack/tables/TableFaults.h"

#include <functional>
#include <string>
#include <vector>

namespace quorin {

// What the code takes for granted about the rows. Most breaches would not crash the game but lock
// the screen or stall a customer, so they are caught here.

/// Loads the tables of the open `Assets` and runs every check below.
void CheckTables(const std::filesystem::path& root, bool allowMissingArt, Faults& faults);

/// Every text, goods id, enum name, sprite and template that a cell names exists, and no amount is negative.
void CheckReferences(TableFaults& faults, bool allowMissingArt);
/// The ids that the code names exist, and those that share a space are unique.
void CheckIds(TableFaults& faults);
void CheckHallRows(TableFaults& faults);
void CheckMissionRows(TableFaults& faults);
void CheckWingRows(TableFaults& faults);
/// The match's tactics, commentary and rival teams.
void CheckMatchRows(TableFaults& faults);
/// Seven cities of six floors each, styles for every cell, and curves that last to the top level.
void CheckChainStoreRows(TableFaults& faults);
/// Rival stores on their spots, duels of one to five rounds, and managers and shards that the duels and the
/// card choice can count on.
void CheckChainRivalRows(TableFaults& faults);
/// Nothing in a tutorial times out, so each of its steps must be possible when it comes.
void CheckTutorialRows(TableFaults& faults);

/// Whether the numbers are `first`, `first` + 1 and so on, in any order, and at least one.
bool CountsUpFrom(int first, std::vector<int> numbers);

template <class Rows, class Number>
bool CountsUpFrom(int first, const Rows& rows, Number number) {
    std::vector<int> numbers;
    for (const auto& row : rows)
        numbers.push_back(std::invoke(number, row));
    return CountsUpFrom(first, std::move(numbers));
}

struct CfgCondition;

/// The members that a list of conditions asks for; 0 when it asks for none.
int NeededMembers(const std::vector<CfgCondition>& conditions);
/// Whether only the e-sports wing, the VIP room or the chain stores can meet a condition of this type.
bool IsWingCondition(std::string_view type);

} // namespace quorin
