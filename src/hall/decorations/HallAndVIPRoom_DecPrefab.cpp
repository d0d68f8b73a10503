/*
 * When a decoration's instance starts, it moves the hall's idle income bubble to its own marker,
 * provided that both exist.
 */
#include "hall/decorations/HallAndVIPRoom_DecPrefab.h"

#include "engine/scene/Register.h"
#include "hall/idle/PlaceAwardNode.h"
#include "hall/scene/HallSceneNode.h"

namespace quorin {

REGISTER_COMPONENT(HallAndVIPRoom_DecPrefab)

void HallAndVIPRoom_DecPrefab::OnStart() {
    if (const auto hall = HallSceneNode::GetInstance(); hall && m_PlaceAwardPoint)
        hall->m_PlaceAwardNode->MoveBubbleTo(Vec2(m_PlaceAwardPoint->GetPosition()));
}

} // namespace quorin
