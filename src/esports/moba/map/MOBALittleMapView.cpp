/*
 * Runs the markers of both sides on the little map of a match. StartSimulate replaces the markers,
 * gives each a location type from kLineUp and hands it the map; from then on each
 * MOBATeamMemberAgent moves itself in its own updates. UpdateGameState passes nothing on to the
 * markers until the state is GameOver, and FinishSimulate removes them. The two member lists are
 * filled in step, so the same index on both sides has the same location type.
 */
#include "esports/moba/map/MOBALittleMapView.h"

#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "config/esports/TeamMemberCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/map/MOBAGameMap.h"
#include "esports/moba/map/MOBATeamMemberAgent.h"
#include "save/GameDataManager.h"

#include <array>

namespace quorin {

REGISTER_COMPONENT(MOBALittleMapView)

namespace {

struct LineUp {
    const char* blueMember;
    MOBATMemberLocationTypeEnum type;
};

// A row serves both sides: blue takes the id and the type, red just the type. The table needs
// exactly kMembersPerSide rows, since a shorter list still compiles and leaves a null id, from
// which no std::string can be made.
constexpr std::array<LineUp, MOBALittleMapView::kMembersPerSide> kLineUp = {{
    {"esports_teamMember_1001", MOBATMemberLocationTypeEnum::Top},
    {"esports_teamMember_1002", MOBATMemberLocationTypeEnum::Middle},
    {"esports_teamMember_1003", MOBATMemberLocationTypeEnum::Bottom},
    {"esports_teamMember_1004", MOBATMemberLocationTypeEnum::Bottom},
    {"esports_teamMember_1005", MOBATMemberLocationTypeEnum::Jungle},
}};

/// A portrait that the art has, or none: the marker then keeps the face of its template.
std::string PortraitOrNone(const std::string& sprite) {
    return App::Get<Assets>().FindSprite(sprite) ? sprite : std::string();
}

} // namespace

void MOBALittleMapView::Init() {
    if (m_Inited)
        return;
    m_Inited = true;
    m_BlueBornPos = m_Map->Find(MOBATeamColorEnum::Blue, ESportsMobaMapPos::MainCity);
    m_RedBornPos = m_Map->Find(MOBATeamColorEnum::Red, ESportsMobaMapPos::MainCity);
}

void MOBALittleMapView::StartSimulate() {
    Init();
    // The old markers must go first, because CreateIfNeed appends without looking at what is there
    // and RestartGame sets up just the first five of each list.
    DestroyAllMembers();
    CreateIfNeed();
    RestartGame();
    UpdateGameState(ESportsMatchGameStateEnum::MOBAStart);
}

void MOBALittleMapView::FinishSimulate() {
    DestroyAllMembers();
}

void MOBALittleMapView::DestroyAllMembers() {
    for (const auto* side : {&m_Playrs, &m_Enemys})
        for (const Ref<MOBATeamMemberAgent>& member : *side)
            if (member)
                member->GetNode().Destroy();
    // Emptied so that the next CreateIfNeed starts at index 0 and a later GameOver does not reach
    // removed members.
    m_Playrs.clear();
    m_Enemys.clear();
}

void MOBALittleMapView::CreateIfNeed() {
    const Template& member = App::Get<Assets>().GetTemplate("MOBATeamMemberAgent");
    for (int i = 0; i < kMembersPerSide; ++i) {
        m_Playrs.push_back(member.Instantiate(m_TeamMemberParents).Get<MOBATeamMemberAgent>());
        m_Enemys.push_back(member.Instantiate(m_TeamMemberParents).Get<MOBATeamMemberAgent>());
    }
}

void MOBALittleMapView::RestartGame() {
    for (std::size_t i = 0; i < kLineUp.size(); ++i) {
        InitTeamMember(*m_Playrs[i], kLineUp[i].type, kLineUp[i].blueMember);
        // The empty id is what tells InitTeamMember to make a red member with a random customer's
        // face.
        InitTeamMember(*m_Enemys[i], kLineUp[i].type, "");
    }
}

void MOBALittleMapView::InitTeamMember(MOBATeamMemberAgent& agent, MOBATMemberLocationTypeEnum type,
                                       const std::string& id) {
    if (id.empty()) {
        const std::string customer = GameFactoryManager::CustomerFactory().GetRandCustomer_FromCanCome();
        const CustomerCfg* row = GameDataManager::CustomerCfgs().FindConfig(customer);
        agent.InitTeamMember(row ? PortraitOrNone(row->ItemIcon) : std::string(), type,
                             MOBATeamColorEnum::Red, m_Map);
        return;
    }
    const TeamMemberCfg* row = GameDataManager::TeamMemberCfgs().FindConfig(id);
    agent.InitTeamMember(row ? PortraitOrNone(row->ItemIcon) : std::string(), type, MOBATeamColorEnum::Blue,
                         m_Map);
}

void MOBALittleMapView::UpdateGameState(ESportsMatchGameStateEnum state) {
    // The leader is read from the controller at this moment and not asked for again, so on
    // GameOver the controller has to hold the final standing already.
    UpdateGameState(state, MOBAController::Instance().GetCurrentFrontTeam());
}

void MOBALittleMapView::UpdateGameState(ESportsMatchGameStateEnum state, MOBATeamColorEnum frontTeam) {
    m_CurrentGameState = state;
    if (state != ESportsMatchGameStateEnum::GameOver)
        return;
    for (const auto* side : {&m_Playrs, &m_Enemys})
        for (const Ref<MOBATeamMemberAgent>& member : *side)
            if (member)
                member->GameOver(frontTeam);
}

// The list comes back as a copy: one fetched before a restart does not pick up the new members and
// has to be fetched again.
std::vector<Ref<MOBATeamMemberAgent>> MOBALittleMapView::GetEnemy(MOBATeamColorEnum myTeam) const {
    switch (myTeam) {
    case MOBATeamColorEnum::Blue:
        return m_Enemys;
    case MOBATeamColorEnum::Red:
        return m_Playrs;
    case MOBATeamColorEnum::Nil:
        break;
    }
    return {};
}

} // namespace quorin
