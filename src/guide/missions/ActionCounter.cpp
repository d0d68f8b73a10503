/*
 * Turns the goal of a table row into listeners that move a counter. InitObsever parses the row's
 * action type, looks up the count registered for it and runs that once with the row's values.
 * After that the events drive the counter until DisInit. A type that does not parse, an action
 * without a count and a count that refuses the row are logged.
 */
#include "guide/missions/ActionCounter.h"

#include "config/BaseCfgs.h"
#include "config/rules/EnumCell.h"
#include "core/events/EventArgs.h"
#include "core/log/LLog.h"
#include "core/log/LLogUtility.h"
#include "engine/base/Format.h"
#include "guide/missions/ActionCondition.h"
#include "guide/missions/ActionCounting.h"

#include <map>

namespace quorin {

namespace {

// A registry filled before main: the counts are plain functions and hold no state of a game.
std::map<ActionConditionTypeEnum, MissionCounts::Count>& Counts() {
    // Built on first use, so that a registration in any source file finds the map ready, whatever
    // the order of static initialisation.
    static std::map<ActionConditionTypeEnum, MissionCounts::Count> counts;
    return counts;
}

} // namespace

bool MissionCounts::Add(ActionConditionTypeEnum action, Count count) {
    Counts()[action] = count;
    return true;
}

MissionCounts::Count MissionCounts::Find(ActionConditionTypeEnum action) {
    const auto found = Counts().find(action);
    return found == Counts().end() ? nullptr : found->second;
}

void ActionCounting::SumGains(std::string goodsID) const {
    Listen(MEventType::OnBagGoodsItemCountChanged,
           [counter = m_Counter, goodsID = std::move(goodsID)](const OnBagGoodsItemCountChangedArgs& change) {
               // Only gains count: a change from 100 to 150 adds 50, and one from 150 to 120 adds
               // nothing.
               if (change.goodsID == goodsID && change.currentCount > change.prevCount)
                   counter->AdProgress(change.currentCount - change.prevCount);
           });
}

void ActionCounter::DisInit() {
    // Reaches the listeners of every count, because Listen registers them under the counter and
    // not under the short-lived ActionCounting.
    MEventCentre::RemoveListener(this);
}

void ActionCounter::InitObsever(const IActionCondition& condition) {
    const std::string typeText = condition.GetActionType();
    const auto action = ParseEnumCell<ActionConditionTypeEnum>(typeText);
    if (!action) {
        LLog::e(kConfigLogTag, Format("在转化 ActionType 时遇到错误，填写的配置 = {0} ,call:{1}", typeText,
                                      LLogUtility::GetStackTracePath("\n")));
        return;
    }
    const MissionCounts::Count count = MissionCounts::Find(*action);
    if (!count || !count(ActionCounting(*this, condition.GetActionValues())))
        LLog::e("BaseActionConditionObsever", "没有对应的行为条件" + typeText);
}

} // namespace quorin
