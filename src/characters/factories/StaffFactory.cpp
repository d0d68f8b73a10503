/*
 * Hands out staff nodes, role behaviours and customer portraits by id. A staff node is spawned on
 * the first request and filed in InstancesDic_, and later requests share it, so the repairman's
 * job starts with the same lookup as any other. That job is a chain of callbacks: walk to the
 * seat, work, then leave the hall. Behaviours are made afresh on each request and are not filed.
 */
#include "characters/factories/StaffFactory.h"

#include "characters/base/HallCharacters.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "characters/staff/StaffGuard.h"
#include "characters/staff/StaffNode.h"
#include "characters/staff/StaffRoles.h"
#include "config/people/CustomerCfgs.h"
#include "core/log/LLog.h"
#include "save/GameDataManager.h"
#include "ui/tools/GameResources.h"

namespace quorin {

namespace {

constexpr float kRepairSeconds = 6;

// Gives every role a maker with the same signature, so that plain function pointers can sit in one
// table.
template <class Role>
std::shared_ptr<IStaffBehaviour> Make() {
    return std::make_shared<Role>();
}

/// Every role, by the id that it answers to.
constexpr std::shared_ptr<IStaffBehaviour> (*kRoles[])() = {
    Make<StaffBehaviour_Overwrite_WangGuan>,   Make<StaffBehaviour_Overwrite_QingJieGong>,
    Make<StaffBehaviour_Overwrite_FuWuYuan>,   Make<StaffBehaviour_Overwrite_XiaoShouYuan>,
    Make<StaffBehaviour_Overwrite_BaoAn>,      Make<StaffBehaviour_Overwrite_XiuLiGong>,
    Make<StaffBehaviour_Overwrite_ShouYinYuan>};

} // namespace

Ref<StaffNode> StaffFactory::GetOrCreateStaff(const std::string& staffID) {
    // The lookup inserts an empty entry for an unknown id. An empty entry counts as absent, so a
    // spawn that failed is tried again on the next call.
    if (const Ref<StaffNode> present = InstancesDic_[staffID])
        return present;
    const Ref<Node> instance = SpawnAtEntrance("Agent_Staff_AStar", "Staffs");
    const Ref<StaffNode> staff = instance ? instance->Get<StaffNode>() : nullptr;
    if (!staff)
        return {};
    instance->SetName("Staff_" + staffID);
    // Filed before SetID, so that a request for the same id made from inside SetID finds this node
    // instead of spawning a second one.
    InstancesDic_[staffID] = staff;
    staff->SetID(staffID);
    return staff;
}

Ref<StaffNode> StaffFactory::CreateStaffRepareMan(Vec2 position, Callback<> onPcRepareStart,
                                                  Callback<> onPcRepareComplete) {
    const Ref<StaffNode> repairman = GetOrCreateStaff(StaffNode::kRepairmanID);
    const auto agent = repairman ? repairman->NavAgent() : nullptr;
    if (!agent || repairman->_isWorking)
        return repairman;
    // The work begins on arrival and not before, and onPcRepareStart follows once the work is set
    // up. At the end onPcRepareComplete runs ahead of ExitHall, while the repairman has not yet
    // been sent away.
    agent->SetMovePoint(position, {repairman, [repairman, onPcRepareStart, onPcRepareComplete] {
                                       repairman->SetRepaireWork(kRepairSeconds, "Work",
                                                                 {repairman, [repairman, onPcRepareComplete] {
                                                                      onPcRepareComplete();
                                                                      repairman->ExitHall();
                                                                  }});
                                       onPcRepareStart();
                                   }});
    return repairman;
}

// Builds the roles in table order until one reports the id, and drops the rest: a match on the
// third entry costs three objects. A role's constructor and ID() should therefore have no side
// effects. An empty id gives null without a log entry.
std::shared_ptr<IStaffBehaviour> StaffFactory::NewBehaviour(const std::string& id) const {
    if (id.empty())
        return nullptr;
    for (const auto make : kRoles)
        if (auto role = make(); role->ID() == id)
            return role;
    LLog::e("员工", "员工 未找到 " + id + " 的 IStaffBehaviour行为实现类");
    return nullptr;
}

// An id without a customer and a customer whose sprite does not load both end at the "Role_No"
// icon.
const Sprite* StaffFactory::LoadItemIcon(std::string_view id) const {
    const CustomerCfg* customer = GameDataManager::CustomerCfgs().FindConfig(id);
    const Sprite* portrait = customer ? AssetBundleManager::Instance().LoadAssetRecursion<Sprite>(
                                            EnumName(AssetBundleNames::textures), customer->ItemIcon)
                                      : nullptr;
    return portrait ? portrait : GameResources::LoadIcon("Role_No");
}

} // namespace quorin
