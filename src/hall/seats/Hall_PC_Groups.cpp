/*
 * Builds the hall's list of seats and ties each desk group to its decoration slots. A group turns
 * its number into the types of its PC and desk, and Hall_PC_Groups gathers the seats of the groups
 * into one list that is addressed from 1. The PC and the desk also carry their look over to a new
 * template: the PC replays its screen state, and the desk hands its chair sprites to the chair
 * holders.
 */
#include "hall/seats/Hall_PC_Groups.h"

#include "core/enums/HallDecExtends.h"
#include "core/nodes/NodeSearch.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "hall/seats/Hall_PC_Site.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(Hall_PC)
REGISTER_COMPONENT(Hall_Chair)
REGISTER_COMPONENT(Hall_Desk)
REGISTER_COMPONENT(Hall_PCGroup)
REGISTER_COMPONENT(Hall_PC_Groups)

void Hall_PC::PlayTurnEffect(bool isOn) {
    // Remembered even while there is no PC to animate, since OnAfterUpdateConfig replays it once a
    // template is in place.
    isPcScreenOpen = isOn;
    if (const auto animator = IsPurchased() ? InstancePrefab()->GetInChildren<Animator>() : nullptr)
        animator->Play(isOn ? "OpenPC" : "ClosePC");
}

void Hall_Chair::SetChair(Node& chair) {
    // The copy made from the former desk template would otherwise stay on screen beside the new
    // one.
    if (m_Instance)
        m_Instance->Destroy();
    m_Instance = Clone(chair, m_InstanceParent, Activity::Active);
    chair.SetActive(false);
}

// Moves the parent of the copy, not the copy, so a chair exchanged while pulled out stays out. A
// slide still running is stopped first, or two tweens would pull at the same position.
void Hall_Chair::Slide(float distance) const {
    constexpr float kSlideSeconds = 0.15f;
    Tweens::KillAll(*m_InstanceParent);
    Tweens::MoveLocal(*m_InstanceParent, Vec2(0, distance), kSlideSeconds);
}

void Hall_Desk::OnAfterUpdateConfig() {
    if (!IsPurchased())
        return;
    if (const Ref<Node> chair = FindChild_ByName(*InstancePrefab(), "Hall_Chair_Sprite"))
        m_Chair_Front->SetChair(*chair);
    if (const Ref<Node> chair = FindChild_ByName(*InstancePrefab(), "Hall_Chair_Back_Sprite"))
        m_Chair_Back->SetChair(*chair);
}

void Hall_Desk::PullOutNearChair(bool isOut) const {
    m_Chair_Back->Slide(isOut ? -m_PullOutDistance : 0);
}

void Hall_PCGroup::OnBuilt() {
    m_OrderOfPCGroup = std::clamp(m_OrderOfPCGroup, 1, kMaxOrder);
    // PC types are the even numbers: group 1 gets 2, group 3 gets 6. An order outside 1 to 6 has
    // been clamped by now, so 9 counts as 6 and gets 12.
    m_PC->cultivateType = static_cast<HallDecorateTypeEnum>(2 * m_OrderOfPCGroup);
    m_Desk->cultivateType = PC2Desk(m_PC->cultivateType);
}

void Hall_PC_Groups::OnBuilt() {
    GameBase::OnBuilt();
    // Two passes keep the near seats ahead of the far ones. With six groups, the first one found
    // holds orders 1 and 7, the second 2 and 8.
    const auto groups = GetNode().GetAllInChildren<Hall_PCGroup>(Search::All);
    for (const auto& group : groups)
        m_PC_Sites.push_back(group->m_BottomSite);
    for (const auto& group : groups)
        m_PC_Sites.push_back(group->m_TopSite);
}

Ref<Hall_PC_Site> Hall_PC_Groups::GetPC(int order) const {
    if (order < 1 || order > std::ssize(m_PC_Sites))
        return {};
    return m_PC_Sites[static_cast<std::size_t>(order - 1)];
}

} // namespace quorin
