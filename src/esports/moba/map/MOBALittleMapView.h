#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "esports/moba/map/MOBAMapEnums.h"
#include "esports/moba/window/IMOBAMatchMapView.h"

#include <vector>

namespace quorin {

class MOBAGameMap;
class MOBATeamMemberAgent;
class MOBATower;

/// The little map of a match: five members a side walking their lanes, born again at their main city.
class MOBALittleMapView : public GameBase, public IMOBAMatchMapView {
public:
    static constexpr int kMembersPerSide = 5;

    void Init() override;
    /// Starts the members afresh, with new faces for the other side.
    void StartSimulate() override;
    void FinishSimulate() override;
    /// Only the end of the match changes what the members do: they head for the leader's goal.
    void UpdateGameState(ESportsMatchGameStateEnum currentGameState) override;
    void UpdateGameState(ESportsMatchGameStateEnum currentGameState, MOBATeamColorEnum frontTeam);
    std::vector<Ref<MOBATeamMemberAgent>> GetEnemy(MOBATeamColorEnum myTeam) const;

    MOBAGameMap& GetMap() const { return *m_Map; }
    const std::vector<Ref<MOBATeamMemberAgent>>& Players() const { return m_Playrs; }
    const std::vector<Ref<MOBATeamMemberAgent>>& Enemies() const { return m_Enemys; }

private:
    FIELDS(m_Map, m_TeamMemberParents)

    void DestroyAllMembers();
    void CreateIfNeed();
    void RestartGame();
    void InitTeamMember(MOBATeamMemberAgent& agent, MOBATMemberLocationTypeEnum type, const std::string& id);

    Ref<MOBAGameMap> m_Map;
    Ref<Node> m_TeamMemberParents;
    std::vector<Ref<MOBATeamMemberAgent>> m_Playrs;
    std::vector<Ref<MOBATeamMemberAgent>> m_Enemys;
    Ref<MOBATower> m_BlueBornPos;
    Ref<MOBATower> m_RedBornPos;
    ESportsMatchGameStateEnum m_CurrentGameState = ESportsMatchGameStateEnum::Null;
    bool m_Inited = false;
};

} // namespace quorin
