/*
 * Seats one team member at a desk and keeps the seat in step with his training. `PlaceMember`
 * decides from the training model whether he is here or away, and runs on enabling, on a new id
 * and on the events that may bring him back. A training start empties the seat directly.
 */
#include "esports/wing/ESportsPCSite.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "engine/scene/Register.h"
#include "esports/wing/ESportsFactory.h"
#include "esports/wing/TeamMemberNode.h"
#include "save/models/ESportsTeamMemberTrainModel.h"

namespace quorin {

REGISTER_COMPONENT(ESportsPCSite)

void ESportsPCSite::SetID(const std::string& memberID) {
    TeamMemberID_ = memberID;
    // While disabled, only the id is kept; `OnEnable` places the member later.
    if (IsActiveAndEnabled())
        PlaceMember();
}

void ESportsPCSite::OnEnable() {
    PlaceMember();
    MEventCentre::AddListener(MEventType::OnESportsAreaChanged, this, &ESportsPCSite::OnAreaChanged);
    MEventCentre::AddListener(MEventType::OnESportsMemberTrainStart, this, &ESportsPCSite::OnTrainStart);
    MEventCentre::AddListener(MEventType::OnESportsMemberTrainComplete, this,
                              &ESportsPCSite::OnTrainComplete);
}

void ESportsPCSite::OnDisable() {
    MEventCentre::RemoveListener(this);
}

void ESportsPCSite::PlaceMember() {
    // Any earlier figure is removed first, so repeated calls never seat two.
    if (m_CharInSite)
        m_CharInSite->GetNode().Destroy();
    m_CharInSite = {};
    // A member with an uncollected award still counts as away, so the end of training alone does
    // not seat him again.
    const bool away = ESportsTeamMemberTrainModel::GetIfTraining(TeamMemberID_) ||
                      ESportsTeamMemberTrainModel::GetIfAnyAwards(TeamMemberID_);
    if (Empty_)
        Empty_->SetActive(away);
    if (away)
        return;
    m_CharInSite = ESportsFactory::CreateTeamMember(TeamMemberID_, GetNode());
    if (m_CharInSite)
        m_CharInSite->Play(IdleClip_);
}

void ESportsPCSite::OnAreaChanged(const OnESportsAreaChangedArgs& args) {
    if (args.DecType_ == ESportsAreaTypeEnum::TeamMemberArea)
        PlaceMember();
}

void ESportsPCSite::OnTrainStart(const OnESportsMemberTrainStartArgs& args) {
    if (args.MemberID != TeamMemberID_)
        return;
    if (m_CharInSite)
        m_CharInSite->GetNode().Destroy();
    // Cleared so that the next `PlaceMember` does not destroy the same node twice.
    m_CharInSite = {};
    if (Empty_)
        Empty_->SetActive(true);
}

void ESportsPCSite::OnTrainComplete(const OnESportsMemberTrainCompleteArgs& args) {
    if (args.MemberID == TeamMemberID_)
        PlaceMember();
}

} // namespace quorin
