/*
 * Holds the saved red-dot states together with a list of the enabled badges of each group. A
 * change is written to the store first, and the badges are then told to read it back, so no state
 * is ever passed to a badge directly. A badge enters the list when it registers and must leave it
 * through the matching call.
 */
#include "core/redpoint/RedPointManager.h"

#include "engine/scene/Node.h"

namespace quorin {

std::string IRedPointReceiver::GetID() const {
    return RedPointManager::Convert2ID(Group(), GetCondition());
}

void RedPointManager::Init(RedPointData data, std::shared_ptr<IRedPointEventListener> listener) {
    RedPointData_ = std::move(data);
    m_Listener = std::move(listener);
    // Without a listener the manager still works, but nothing is subscribed here.
    if (m_Listener)
        m_Listener->RegistEvent();
}

void RedPointManager::RegisteInstance(IRedPointReceiver& badge) {
    RedPointInstanceDic_[badge.Group()].push_back(Ref<IRedPointReceiver>::Cast(&badge));
    UpdateState(badge.Group());
}

// Also drops entries of this group whose reference has become empty.
void RedPointManager::UnRegisteInstance(IRedPointReceiver& badge) {
    std::erase_if(RedPointInstanceDic_[badge.Group()],
                  [&](const auto& other) { return !other || other == &badge; });
}

void RedPointManager::UpdateState(RedPointGroup group) {
    // A copy, because showing a dot may enable or disable other badges.
    for (const auto& badge : Badges(RedPointInstanceDic_[group])) {
        if (badge)
            badge->UpdateState();
    }
}

// The store is written before the loop because each badge reads its state from there.
void RedPointManager::Boradcast(RedPointGroup group, const std::string& condition, bool isActive) {
    SetRedPointActive(group, condition, isActive);
    for (const auto& badge : Badges(RedPointInstanceDic_[group])) {
        // A change to id "12" refreshes the badges for "12" and those with an empty condition, but
        // not the one for "13".
        if (badge && (badge->GetCondition() == condition || badge->GetCondition().empty()))
            badge->UpdateState();
    }
}

void RedPointManager::SetRedPointActive(RedPointGroup group, const std::string& condition, bool isActive) {
    RedPointData_.SetRedPointActive(EnumName(group), condition, isActive);
}

bool RedPointManager::IsRedPointActive(RedPointGroup group, const std::string& condition) {
    return RedPointData_.IsRedPointActive(EnumName(group), condition);
}

bool RedPointManager::IsHaveRedPointByGroup(RedPointGroup group) {
    return RedPointData_.IsHaveRedPointByGroup(EnumName(group));
}

std::string RedPointManager::Convert2ID(RedPointGroup group, const std::string& condition) {
    // `MissionComplete` with condition "7" gives "MissionComplete_7".
    return EnumName(group) + "_" + condition;
}

void RedPointManager::SetCondition(const Ref<Node>& node, const std::string& condition, bool includeChild,
                                   bool updateImmediate) {
    if (!node)
        return;
    const Badges badges =
        includeChild ? node->GetAllInChildren<IRedPointReceiver>() : node->GetAll<IRedPointReceiver>();
    // Without `updateImmediate` a badge goes on showing the state of its former condition until
    // its next refresh.
    for (const auto& badge : badges) {
        badge->SetCondition(condition);
        if (updateImmediate)
            badge->UpdateState();
    }
}

} // namespace quorin
