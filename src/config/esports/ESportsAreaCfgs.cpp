/*
 * Looks up the levels of an area's states and the conditions for leaving them. The levels are
 * sorted once at load, and a search may pass from one state to the next through `NextStateID` and
 * the shared table.
 */
#include "config/esports/ESportsAreaCfgs.h"

#include "config/RowSearch.h"
#include "config/rules/EnumCell.h"
#include "save/GameDataManager.h"

namespace quorin {

std::vector<DefaultConditioin> ESportsAreaCfg_Intensifys::LvUpConditions() const {
    return {DefaultConditioin(LvUpConditionType1, LvUpConditionValue1),
            DefaultConditioin(LvUpConditionType2, LvUpConditionValue2),
            DefaultConditioin(LvUpConditionType3, LvUpConditionValue3),
            DefaultConditioin(LvUpConditionType4, LvUpConditionValue4)};
}

ESportsAreaTypeEnum ESportsAreaCfg::GetAreaType() const {
    return ParseEnumCell<ESportsAreaTypeEnum>(AreaType).value_or(ESportsAreaTypeEnum::Nil);
}

int ESportsAreaCfg::MaxIntensifys() const {
    return HighestOf(Intensifys, &ESportsAreaCfg_Intensifys::Level);
}

const ESportsAreaCfg_Intensifys* ESportsAreaCfg::FindIntensifys(int level,
                                                                bool findNextFirstStateIfMax) const {
    // With levels up to 5, both 6 and 9 give level 1 of the next state, or null if there is none.
    // The inner call passes false, so the search goes no further than one state.
    if (findNextFirstStateIfMax && level > MaxIntensifys()) {
        const ESportsAreaCfg* next =
            HasNextState() ? GameDataManager::ESportsAreaCfgs().FindConfig(NextStateID) : nullptr;
        return next ? next->FindIntensifys(1, false) : nullptr;
    }
    return FirstRow(Intensifys, [&](const ESportsAreaCfg_Intensifys& row) { return row.Level == level; });
}

void ESportsAreaCfgs::DoAfterConfigLoaded(std::vector<Row>& rows) {
    // Stable, so of two rows with one `Level` the earlier in the file is still the one found.
    for (Row& state : rows)
        std::ranges::stable_sort(state.Intensifys, {}, &ESportsAreaCfg_Intensifys::Level);
}

} // namespace quorin
