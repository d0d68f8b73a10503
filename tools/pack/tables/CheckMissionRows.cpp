/*
 * Checks the rows that set goals for the player and hands what it finds to a shared TableFaults,
 * so one run reports the faults of several rows. CheckMissionRows takes the daily missions first,
 * then asks whether their awards can pay the hall's costs, and last walks the tutorial,
 * achievement and poster tables. Rows from these four goal tables pass through CheckAction, which
 * judges a target by the kind of action. The tables are read through GameDataManager, so they have
 * to be loaded before the call.
 */
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/PcComponentCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/missions/AchievementCfgs.h"
#include "config/missions/DailyMissionCfgs.h"
#include "config/missions/PopupEventCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/people/StaffCfgs.h"
#include "config/rules/RuleEnums.h"
#include "core/text/Conversions.h"
#include "pack/tables/TableChecks.h"
#include "save/GameDataManager.h"

#include <set>

namespace quorin {

namespace {

// A type that does not parse becomes Nil and gets no test here beyond the lower bound.
// ReferenceCheck tests the name itself against the enum, through its ActionType columns.
void CheckAction(TableFaults& faults, TableFaults::Row row, const std::string& type,
                 const std::string& subject, std::int64_t target) {
    faults.Expect(target >= 1, row, "the target must be at least 1");
    using enum ActionConditionTypeEnum;
    switch (ParseEnum<ActionConditionTypeEnum>(type).value_or(Nil)) {
    case PurchaseDec:
        faults.Expect(GameDataManager::HallDecoratCfgs().FindConfig(subject), row,
                      "there is no decoration \"{0}\"", subject);
        // A decoration must exist and also have a target of 1, so a known decoration with a target
        // of 3 is still reported.
        [[fallthrough]];
    case GetGoodse:
    case UnlockESports:
    case UnlockVIPRoom:
    case LadderRankGreater:
    case OpenFlagship:
    case BuyChengDuStoreFront:
    case BuyChengDuEnemyStore:
        faults.Expect(target == 1, row, "{0} counts again at every start, so its target must be 1", type);
        break;
    case PurchaseGame:
        // The target is a level here: if the highest level is 5, a target of 5 passes and 6 does
        // not.
        faults.Expect(GameDataManager::PcGameCfgs().GetMaxLevel(subject) >= target, row,
                      "\"{0}\" has no level {1}", subject, target);
        break;
    case PurchaseStaff: {
        const StaffCfg* staff = GameDataManager::StaffCfgs().FindConfig(subject);
        faults.Expect(staff && staff->MaxLevel() >= target, row, "\"{0}\" has no level {1}", subject, target);
        break;
    }
    case EarnPrivateRoom:
    case GetVipGame1002Top:
    case GetVipGame1003Top:
        faults.Report(row, Format("nothing counts {0}", type));
        break;
    default:
        break;
    }
}

void CheckDailyMissions(TableFaults& faults) {
    const DailyMissionCfg* completeAll = nullptr;
    int alwaysOpen = 0;
    for (const DailyMissionCfg& mission : GameDataManager::DailyMissionCfgs().DesList()) {
        CheckAction(faults, {"DailyMissionCfgs", mission.ID}, mission.ActionType, mission.ActionID,
                    mission.ActionValue);
        // Rows with an unlock condition may be closed on the first day, so they neither raise the
        // count nor supply the completing row.
        if (!mission.UnlockConditionType.empty())
            continue;
        if (mission.ActionType == DailyMissionCfgs::COMPLETEALL_TYPE)
            completeAll = &mission;
        else
            ++alwaysOpen;
    }
    // The completing row is not counted towards itself: if it asks for 5, five other open rows
    // pass and four do not.
    faults.Expect(completeAll && completeAll->ActionValue <= alwaysOpen, {"DailyMissionCfgs"},
                  "the first day needs a CompleteDailyMission row, and as many others as that asks for");
}

/// The wings are optional, so the hall's materials need a source that comes back every day.
void CheckHallMaterialsArePaid(TableFaults& faults) {
    // Gold counts as paid from the start, so a cost in gold needs no daily award.
    std::set<std::string> paid{"goods_gold"};
    for (const DailyMissionCfg& mission : GameDataManager::DailyMissionCfgs().DesList()) {
        if (IsWingCondition(mission.UnlockConditionType))
            continue;
        for (const CfgAwards& award : mission.Awards)
            paid.insert(award.GoodsID);
    }

    // Used only once the set is full, because a material that the last mission pays is as good as
    // one from the first.
    const auto expectPaid = [&](TableFaults::Row row, const std::vector<CfgAwards>& costs) {
        for (const CfgAwards& cost : costs)
            faults.Expect(paid.contains(cost.GoodsID), row, "no daily mission of the hall pays \"{0}\"",
                          cost.GoodsID);
    };
    for (const HallDecorateCfg& decoration : GameDataManager::HallDecoratCfgs().hallDecoratCfgs())
        expectPaid({"HallDecoratCfgs", decoration.ID}, decoration.BuyConsumes);
    for (const PcComponentCfg& model : GameDataManager::PcComponentCfgs().DesList())
        expectPaid({"PcComponentCfgs", model.ID}, model.LevelUpConsume);
}

} // namespace

void CheckMissionRows(TableFaults& faults) {
    CheckDailyMissions(faults);
    CheckHallMaterialsArePaid(faults);

    const auto& chain = GameDataManager::TutorialMissionCfgs().DesList();
    faults.Expect(CountsUpFrom(1, chain, &TutorialMissionCfg::Order), {"TutorialMissionCfgs"},
                  "Order must count up from 1");
    // The tutorial, achievement and poster tables hold the target as text, so ToLong turns it into
    // the number that CheckAction compares.
    for (const TutorialMissionCfg& mission : chain)
        CheckAction(faults, {"TutorialMissionCfgs", mission.ID}, mission.ActionType, mission.Value1,
                    ToLong(mission.Value2));
    for (const AchievementCfg& goal : GameDataManager::AchievementCfgs().DesList())
        CheckAction(faults, {"AchievementCfgs", goal.ID}, goal.ActionType, goal.ActionID,
                    ToLong(goal.ActionValue));
    for (const PopupEventCfg& poster : GameDataManager::PopupEventCfgs().DesList())
        CheckAction(faults, {"PopupEventCfgs", poster.ID}, poster.ActionType, poster.Value1,
                    ToLong(poster.Value2));
}

} // namespace quorin
