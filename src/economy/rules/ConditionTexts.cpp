/*
 * Puts conditions into words for the player. ConvertToString parses the type the same way as
 * IsMeetCondition and passes it to Describe, which picks a text by type and fills it with the
 * values or with names looked up in the config tables. Nothing here tests whether the condition is
 * met. A row that is missing leaves its place in the sentence empty, and a type without a wording
 * is logged and gives an empty string.
 */
#include "config/esports/ESportsAreaCfgs.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/people/ExpatriatesCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/Strings.h"
#include "economy/rules/ConditionHelper.h"
#include "economy/rules/ConditionValues.h"
#include "save/GameDataManager.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorin {

namespace {

template <class... Args>
std::string Phrase(std::string_view textID, const Args&... arguments) {
    return Format(ToLanguage(textID), arguments...);
}

/// The text that a field of a row names; empty when the table has no such row.
template <class Table, class Field>
std::string RowText(const Table& table, std::string_view id, Field textID) {
    // textID is a pointer to member, so one function serves rows whose text field has different
    // names, such as NameID and MissionNameID.
    const auto* row = table.FindConfig(id);
    return row ? ToLanguage(row->*textID) : "";
}

/// The names of those values that are rows of the table.
template <class Table>
std::string GetNames(const Table& table, const ConditionValues& values) {
    std::vector<std::string> names;
    for (const std::string& id : values.All()) {
        // Ids without a row or with an empty name are left out, so GetString gets no empty
        // entries.
        if (std::string name = RowText(table, id, &Table::Row::NameID); !name.empty())
            names.push_back(std::move(name));
    }
    return GetString(names);
}

SubbranchCityOrderInMapEnum CityOf(const ConditionValues& values) {
    return static_cast<SubbranchCityOrderInMapEnum>(values.Int(0));
}

// The name of the city's enumerator doubles as its text id, so renaming an enumerator means
// renaming its text entry as well.
std::string CityName(const ConditionValues& values) {
    return ToLanguage(EnumName(CityOf(values)));
}

std::string DescribeRank(const ConditionValues& values) {
    // Without a rank the text id below would be a bare "Common_", so no sentence is made.
    if (values.Text(1).empty())
        return {};
    return Phrase("Common_Condition_NeedESportsRankEGreaterThan_Format1",
                  ToLanguage("Common_" + values.Text(1)));
}

std::string DescribeScoreRange(const ConditionValues& values) {
    constexpr std::string_view kTextID = "Common_Condition_NeedScoreRange_Format2";
    // Handles the comma form that HasScoreInRange also reads: the single value "100,500" is split
    // into 100 and 500. Two values go in as they stand.
    if (const auto parts = Split(values.Text(0), ','); values.Count() == 1 && parts.size() > 1)
        return Phrase(kTextID, parts[0], parts[1]);
    LLog::Assert(values.Count() == 2, "分数区间需要配置两个值");
    return Phrase(kTextID, values.Text(0), values.Text(1));
}

// An unknown store leaves its own place in the sentence empty, but the city is still named.
std::string DescribeRivalStore(const ConditionValues& values) {
    const auto* store = GameDataManager::SubbranchCfgs().GetEnemyStore(CityOf(values), values.Int(1));
    return Phrase("UI_needBuyBranch_Format2", CityName(values), store ? ToLanguage(store->Name) : "");
}

std::string Describe(ConditionTypeEnum type, const ConditionValues& values) {
    using enum ConditionTypeEnum;
    const std::string first = values.Text(0);
    switch (type) {
    case needVIP:
        // The cafe's members, a count written as every other count of the game is.
        return Phrase("Common_Condition_NeedVIP_Format1", ShownCount(values.Long(0)));
    case needCoins:
        return Phrase("Common_Condition_NeedCoins_Format1", first);
    case unlockHallDec:
        return ToLanguage("Common_Condition_UnlockHallDec_Prefix") +
               GetNames(GameDataManager::HallDecoratCfgs(), values);
    case unlockGame:
        return ToLanguage("Common_Condition_UnlockGame_Prefix") +
               GetNames(GameDataManager::PcGameCfgs(), values);
    case unlockESport:
        return ToLanguage("Common_Condition_UnlockESport");
    case unlockVIPRoom:
        return ToLanguage("Common_Condition_UnlockVIPRoom");
    case needConsumeItem:
        return ToLanguage("Common_Condition_NeedConsumeItem_Prefix") +
               GetNames(GameDataManager::InBagItemCfgs(), values);
    case usingHallDec:
        return Phrase("Common_Condition_UsingHallDec_Format1",
                      RowText(GameDataManager::HallDecoratCfgs(), first, &HallDecorateCfg::NameID));
    case doneExpatriates:
        return Phrase("Common_Condition_DoneExpatriates_Format1",
                      RowText(GameDataManager::ExpatriatesCfgs(), first, &ExpatriatesCfg::MissionNameID));
    case getChampion:
        return Phrase("Common_Condition_GetChampion_Format1",
                      RowText(GameDataManager::ESportsMatchCfgs(), first, &ESportsMatchCfg::NameID));
    case needESportsRankEGreaterThan:
        return DescribeRank(values);
    case outsideDecLevel:
        return Phrase("需要店外设施等级大于{0}", first);
    case needScoreRange:
        return DescribeScoreRange(values);
    case ESportsArea:
        return Phrase("UI_TrainingLevel_Format2",
                      RowText(GameDataManager::ESportsAreaCfgs(), first, &ESportsAreaCfg::PopName),
                      values.Text(1));
    // Worded apart from unlockVIPRoom, though Holds tests both alike.
    case UnlockVIPRoom:
        return ToLanguage("需要解锁包间");
    case unlockSubbranchCity:
        return Phrase("需要解锁城市 {0}", CityName(values));
    case unlockCityEnemy:
        return DescribeRivalStore(values);
    case unlcokCityFloorLevel:
        // The floor value is an index that is shown plus one: "1", "2" and "3" read as floor 3 at
        // level 3, while HasFloorLevel looks up index 2. Long keeps the added 1 from overflowing
        // an int.
        return Phrase("需要{0}的第{1}层达到{2}级", CityName(values), values.Long(1) + 1, values.Int(2));
    case unlcokBranchRange:
        // Fewer than two values give no range to show, and Encloses fails such a condition too.
        return values.Count() < 2 ? "" : Phrase("分店总数需要在{0}-{1}之间", values.Int(0), values.Int(1));
    // Catches types without a wording as well as numbers that ParseConditionType cast to no
    // enumerator.
    default:
        LLog::e("ConvertString", "ToImplement conditionType=" + EnumName(type));
        return {};
    }
}

} // namespace

std::string ConditionHelper::ConvertToString(const ICondition& condition) {
    if (const auto type = ParseConditionType(condition))
        return Describe(*type, ConditionValues(condition));
    // A null condition is an ordinary empty entry and stays silent; only text that is neither a
    // type nor null is logged.
    if (!IsConditionNull(condition))
        LLog::e("", "条件 转换为 文本 失败,condition=" + condition.GetConditionType());
    return {};
}

} // namespace quorin
