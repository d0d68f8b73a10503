/*
 * Runs the checks over the tables below a pack's root, and answers small questions about number
 * runs and conditions. CheckTables loads the config first, then hands one TableFaults to the
 * checks in turn, so what they find ends up in the same Faults.
 */
#include "pack/tables/TableChecks.h"
#include "config/rules/CfgCondition.h"
#include "config/rules/RuleEnums.h"
#include "core/text/Conversions.h"
#include "save/GameDataManager.h"

#include <algorithm>

namespace quorin {

void CheckTables(const std::filesystem::path& root, bool allowMissingArt, Faults& faults) {
    TableFaults tables(root / "tables", faults);
    // A root without a tables folder is no fault: nothing is loaded or checked.
    if (!std::filesystem::exists(tables.GetFolder()))
        return;

    faults.Guard({tables.GetFolder()}, [&] {
        GameDataManager::LoadConfig();
        CheckReferences(tables, allowMissingArt);
        CheckIds(tables);
        CheckHallRows(tables);
        CheckMissionRows(tables);
        CheckWingRows(tables);
        CheckMatchRows(tables);
        CheckChainStoreRows(tables);
        CheckChainRivalRows(tables);
        CheckTutorialRows(tables);
    });
}

bool CountsUpFrom(int first, std::vector<int> numbers) {
    std::ranges::sort(numbers);
    // Sorting the copy lets `first` climb in step: from 1, the numbers 3, 1, 2 pass, while 1, 1, 2
    // fail because the second 1 is held against 2.
    return !numbers.empty() && std::ranges::all_of(numbers, [&](int number) { return number == first++; });
}

int NeededMembers(const std::vector<CfgCondition>& conditions) {
    int members = 0;
    for (const CfgCondition& condition : conditions) {
        // The largest demand counts, not the sum: needs of 3 and 5 members give 5.
        if (condition.Type == EnumName(ConditionTypeEnum::needVIP))
            members = std::max(members, ToInt(condition.GetMainConditionValue()));
    }
    return members;
}

bool IsWingCondition(std::string_view type) {
    using enum ConditionTypeEnum;
    constexpr std::array kHallConditions{needVIP,         needVIPRange,    needCoins,       needOpenday,
                                         unlockHallDec,   unlockGame,      needConsumeItem, usingHallDec,
                                         doneExpatriates, outsideDecLevel, needScoreRange,  needDecUnlock,
                                         needFindHallDec};
    const auto parsed = ParseEnum<ConditionTypeEnum>(type);
    // A name that does not parse gives false, but a type of the enum that is not in the list above
    // counts as a wing condition.
    return parsed && std::ranges::find(kHallConditions, *parsed) == kHallConditions.end();
}

} // namespace quorin
