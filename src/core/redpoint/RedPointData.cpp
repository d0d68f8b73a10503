/*
 * Keeps red dots by group and condition, and drops those whose mission or achievement no longer
 * counts. Saved dots are checked on loading, and a single dot again whenever it is asked for.
 * SetRedPointActive runs the save handler, and the list for saving holds lit dots alone.
 */
#include "core/redpoint/RedPointData.h"

#include "core/redpoint/RedPointGroup.h"
#include "engine/base/App.h"

#include <algorithm>

namespace quorin {
namespace {

// Can only put a dot out, never light one. Without a registered validator, or in other groups, the
// dot keeps its state.
void PutOutIfStale(RedPointDataArgs& dot) {
    auto* validator = App::Find<RedPointValidator>();
    if (!dot.IsActive || !validator)
        return;
    if (dot.Group == EnumName(RedPointGroup::MissionComplete))
        dot.IsActive = validator->IsMissionOfToday(dot.Condition);
    else if (dot.Group == EnumName(RedPointGroup::AchieveComplete))
        dot.IsActive = validator->IsAchievementClaimable(dot.Condition);
}

} // namespace

RedPointData::RedPointData(const std::vector<RedPointDataArgs>& saved, Callback<> saveHandler)
    : m_SaveHandler(std::move(saveHandler)) {
    for (RedPointDataArgs dot : saved) {
        PutOutIfStale(dot);
        // If a group and condition are saved twice, the later entry wins.
        RedPointsDic_[dot.Group][dot.Condition] = dot;
    }
}

RedPointData::Conditions* RedPointData::Find(const std::string& group) {
    const auto found = RedPointsDic_.find(group);
    return group.empty() || found == RedPointsDic_.end() ? nullptr : &found->second;
}

// The result points at the stored dot, so writing through it changes the state without running the
// save handler.
RedPointDataArgs* RedPointData::Find(const std::string& group, const std::string& condition) {
    Conditions* conditions = Find(group);
    if (!conditions || condition.empty())
        return nullptr;
    const auto found = conditions->find(condition);
    return found == conditions->end() ? nullptr : &found->second;
}

bool RedPointData::IsRedPointActive(const std::string& group, const std::string& condition) {
    RedPointDataArgs* dot = Find(group, condition);
    if (!dot)
        return false;
    // Updates the stored dot, so later group checks and save lists see it as out as well.
    PutOutIfStale(*dot);
    return dot->IsActive;
}

bool RedPointData::IsHaveRedPointByGroup(const std::string& group) {
    const Conditions* conditions = Find(group);
    return conditions &&
           std::ranges::any_of(*conditions, [](const auto& entry) { return entry.second.IsActive; });
}

void RedPointData::SetRedPointActive(const std::string& group, const std::string& condition, bool isActive) {
    if (group.empty() || condition.empty())
        return;
    RedPointDataArgs& dot = RedPointsDic_[group][condition];
    // Compared before the dot is overwritten. Setting the state it already has does not trigger a
    // save.
    const bool hasChanged = dot.IsActive != isActive;
    dot = {.Group = group, .Condition = condition, .IsActive = isActive};
    if (hasChanged)
        m_SaveHandler();
}

std::vector<RedPointDataArgs> RedPointData::GetDataListForSave() const {
    std::vector<RedPointDataArgs> lit;
    for (const auto& [group, conditions] : RedPointsDic_) {
        for (const auto& [condition, dot] : conditions) {
            // Unlit dots stay in memory but are left out, so after a reload they are simply absent
            // and read as inactive.
            if (dot.IsActive)
                lit.push_back(dot);
        }
    }
    return lit;
}

} // namespace quorin
