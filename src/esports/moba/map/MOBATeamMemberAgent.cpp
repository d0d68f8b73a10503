/*
 * Carries the position and state of a MOBAMapMemberModel over to the marker's node on each update.
 * InitTeamMember has to run first, as OnUpdate does nothing until the model is set up.
 */
#include "esports/moba/map/MOBATeamMemberAgent.h"

#include "engine/base/Random.h"
#include "engine/draw/Image.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "esports/moba/map/MOBAGameMap.h"
#include "ui/tools/DisplayObjectGroup.h"

namespace quorin {

REGISTER_COMPONENT(MOBATeamMemberAgent)

void MOBATeamMemberAgent::InitTeamMember(const std::string& headIcon, MOBATMemberLocationTypeEnum type,
                                         MOBATeamColorEnum team, Ref<MOBAGameMap> map) {
    m_Map = std::move(map);
    // The positions are copied once here, so a tower moved later does not change the walk until
    // the next InitTeamMember.
    m_Points = m_Map->Points();
    m_Model.Init(team, type);
    SetMemberColor(team);
    if (!headIcon.empty())
        m_HeadIcon->SetSprite(SpriteName(headIcon));
    m_Clash->SetActive(false);
    // Init gives the model no position, so the node is put at the main city here until the first
    // update takes over.
    if (const auto city = m_Points.Find(team, ESportsMobaMapPos::MainCity))
        GetNode().SetLocalPosition(*city);
}

void MOBATeamMemberAgent::SetMemberColor(MOBATeamColorEnum teamColor) {
    if (teamColor == MOBATeamColorEnum::Blue)
        m_TeamColorDiffStyle->Display(0);
    else if (teamColor == MOBATeamColorEnum::Red)
        m_TeamColorDiffStyle->Display(1);
}

void MOBATeamMemberAgent::GameOver(MOBATeamColorEnum frontTeam) {
    m_Model.GameOver(m_Points, frontTeam);
}

void MOBATeamMemberAgent::OnUpdate() {
    if (!m_Model.Inited())
        return;
    m_Model.Step(FrameClock::Instance().DeltaTime(), m_Points, App::Get<Random>());
    GetNode().SetLocalPosition(m_Model.Position());
    // Battle also covers the rest, when no destination is left, so the clash goes off once the
    // tenth skirmish step ends.
    m_Clash->SetActive(m_Model.State() == ESportsMOBAMemberBehaviorStateEnum::Battle && m_Model.IsMoving());
}

} // namespace quorin
