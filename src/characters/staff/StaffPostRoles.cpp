/*
 * Gives four staff roles the work of one pass of their loop. The network admin is fixed to the
 * counter and answers one customer's game wish per pass, the waiter goes round the PCs and
 * polishes the usable ones, and the other two just let time pass. When a decoration is put to use,
 * the admin is seated again, or a new one is requested if his node is gone. `_staffNode` can go
 * null while a routine is suspended, so the waiter tests it again after a wait before using it.
 */
#include "characters/base/BubblesNode.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/StaffFactory.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "characters/staff/StaffNode.h"
#include "characters/staff/StaffRoles.h"
#include "core/assets/AssetBundleManager.h"
#include "core/events/MEventCentre.h"
#include "core/math/RandomPicks.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "hall/decorations/BaseDecorateNode.h"
#include "hall/decorations/HallAndVIPRoom_DecPrefab.h"
#include "hall/scene/HallSceneNode.h"
#include "hall/seats/HallPCController.h"
#include "hall/seats/Hall_PC_Site.h"

namespace quorin {

namespace {

// Null while the hall has no counter, or the counter has no prefab descriptor or work position;
// SyncPosition then leaves him where he is.
Ref<Node> FindCounterWorkPos() {
    const auto counter = HallSceneNode::GetNode(HallDecorateTypeEnum::Counter);
    const auto descriptor = counter ? counter->FindPrefabDefine() : nullptr;
    return descriptor ? descriptor->GetStaffWorkTrans() : nullptr;
}

} // namespace

// The network admin.

void StaffBehaviour_Overwrite_WangGuan::OnBorn() {
    SyncPosition();
    MEventCentre::AddListener(MEventType::OnUseDecoratSuc, this,
                              [this](const OnUseDecoratSucArgs&) { OnCounterChanged(); });
}

// The event is not filtered by the kind of decoration, so this also runs when the counter has
// stayed the same; SyncPosition then finds nothing to do.
void StaffBehaviour_Overwrite_WangGuan::OnCounterChanged() {
    if (_staffNode)
        return SyncPosition();
    // His successor is born at the counter and listens for himself.
    MEventCentre::RemoveListener(this);
    GameFactoryManager::StaffFactory().GetOrCreateStaff(ID());
}

// Called on each pass, so it returns early once he is a child of the work position. A new counter
// brings another position node and gets past that test.
void StaffBehaviour_Overwrite_WangGuan::SyncPosition() {
    const Ref<Node> workPos = FindCounterWorkPos();
    if (!workPos || !_staffNode || _staffNode->GetNode().GetParent() == workPos)
        return;
    // Needed just once: after the agent is removed NavAgent() gives null, and later moves to a new
    // counter skip this.
    if (const auto agent = _staffNode->NavAgent()) {
        agent->UsePcNavEnable(false);
        agent->RemoveAgentComponent();
    }
    Node& node = _staffNode->GetNode();
    // Keep::World leaves him where he stood, so the local position has to be zeroed afterwards to
    // put him on the point.
    node.SetParent(*workPos, Keep::World);
    node.SetLocalPosition(Vec3(0));
}

Routine StaffBehaviour_Overwrite_WangGuan::IDoOnPerLoop() {
    // A hall that is still being built at his birth has its counter by now.
    SyncPosition();
    if (!m_StaffUsingSkill) {
        Staff().ToggleStaffWorkState(false);
        Staff().PlayAnim("Rest");
        co_return;
    }
    Staff().PlayAnim("WorkLoop");
    std::vector<Ref<CustomerNode>> wishing = GameFactoryManager::CustomerFactory().HallCustoms();
    std::erase_if(wishing, [](const Ref<CustomerNode>& customer) {
        return !customer || !customer->Bubble().isGameBubble();
    });
    const Ref<CustomerNode> chosen = GetRandElement(wishing);
    // The player may have tapped the wish in the meantime.
    if (!chosen || !chosen->Bubble().isGameBubble())
        co_return;
    chosen->Bubble().WangGuanClick();
    // Spaces out his answers: at 0.5 s each he handles at most two wishes a second.
    co_await WaitSeconds(c_SkillHandleDelay);
}

// The waiter.

std::array<std::pair<int, Vec3>, StaffBehaviour_Overwrite_FuWuYuan::kTourLength>
StaffBehaviour_Overwrite_FuWuYuan::MakeTour(const std::vector<Vec3>& round) {
    // The round runs along the front row and back along the rear one, whose PCs are numbered the other way.
    return {{{1, round[0]}, {2, round[1]}, {3, round[2]}, {4, round[5]}, {5, round[4]}, {6, round[3]}}};
}

Routine StaffBehaviour_Overwrite_FuWuYuan::IDoOnPerLoop() {
    co_await IYieldWork("");
    // The shift may have ended, or he may have gone, while IYieldWork was suspended.
    if (!m_StaffUsingSkill || !_staffNode)
        co_return;
    Staff().PlayAnim("Idle");
    const auto hall = HallSceneNode::GetInstance();
    const auto round = hall ? hall->FindStaffPosition(ID()) : std::nullopt;
    if (!round || round->size() < kTourLength)
        co_return;
    // MakeTour reads up to round[5], so the size check has to come first. PC 4 is served from
    // round[5], PC 5 from round[4] and PC 6 from round[3].
    co_await ITour(MakeTour(*round));
}

Routine StaffBehaviour_Overwrite_FuWuYuan::ITour(std::array<std::pair<int, Vec3>, kTourLength> tour) {
    // Starts on the last index, so that the first step, (5 + 1) % 6, lands on 0. Stepping at the
    // head of the loop also lets `continue` move on to the next PC.
    std::size_t index = tour.size() - 1;
    while (m_StaffUsingSkill && _staffNode) {
        index = (index + 1) % tour.size();
        const auto& [order, point] = tour[index];
        const Ref<Hall_PC_Site> pc = HallPCController::Instance().GetPC(order);
        if (!pc || !pc->GetIsUseableSiteNow()) {
            // Even a skipped PC has to wait, or the loop would spin without yielding while all six
            // are taken. A round of nothing but skips takes 0.6 s.
            co_await WaitSeconds(kSkipSeconds);
            continue;
        }
        co_await Staff().IWaitForMove(Vec2(point), true);
        if (!_staffNode)
            co_return;
        if (const auto* fog = AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::particles,
                                                                                 "FlashMoveFog"))
            fog->Instantiate(Staff().GetNode());
        Staff().PlayAnim("Work", true);
        co_await WaitSeconds(kPolishSeconds);
        if (!_staffNode)
            co_return;
        // Forced, because "Work" is already the current state and would otherwise just go on. The
        // skill flag is read only at the head of the loop, so a PC once begun gets both halves, 6
        // s in all.
        Staff().PlayAnim("Work", true);
        co_await WaitSeconds(kPolishSeconds);
        if (!_staffNode)
            co_return;
        Staff().PlayAnim("Idle", true);
    }
}

// The salesperson and the repairman.

Routine StaffBehaviour_Overwrite_XiaoShouYuan::IDoOnPerLoop() {
    co_await IYieldWork("WorkLoop");
    // Makes a pass last at least one frame, however quickly IYieldWork returns.
    co_await WaitFrame();
}

Routine StaffBehaviour_Overwrite_XiuLiGong::IDoOnPerLoop() {
    co_await WaitFrame();
}

} // namespace quorin
