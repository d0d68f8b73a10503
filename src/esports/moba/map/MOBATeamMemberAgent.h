#pragma once

#include "core/base/GameBase.h"
#include "esports/moba/map/MOBAMapMemberModel.h"

namespace quorin {

class DisplayChildSwitchTool;
class Image;
class MOBAGameMap;

/// One member on the little map: a marker in the team's colour with the member's portrait, walking as its
/// model says, with a clash above it while it skirmishes.
class MOBATeamMemberAgent : public GameBase {
public:
    void InitTeamMember(const std::string& headIcon, MOBATMemberLocationTypeEnum type, MOBATeamColorEnum team,
                        Ref<MOBAGameMap> map);
    void SetMemberColor(MOBATeamColorEnum teamColor);
    /// The match is over: `frontTeam` leads.
    void GameOver(MOBATeamColorEnum frontTeam);

    MOBATeamColorEnum GetTeamColor() const { return m_Model.Team(); }
    MOBATMemberLocationTypeEnum GetMemberType() const { return m_Model.Type(); }
    bool Inited() const { return m_Model.Inited(); }
    const MOBAMapMemberModel& Model() const { return m_Model; }

private:
    FIELDS(m_TeamColorDiffStyle, m_HeadIcon, m_Clash)

    void OnUpdate() override;

    Ref<DisplayChildSwitchTool> m_TeamColorDiffStyle;
    Ref<Image> m_HeadIcon;
    Ref<Node> m_Clash;
    Ref<MOBAGameMap> m_Map;
    MOBAMapPoints m_Points;
    MOBAMapMemberModel m_Model;
};

} // namespace quorin
