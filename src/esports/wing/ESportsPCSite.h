#pragma once

#include "core/base/GameBase.h"
#include "esports/wing/ESportsWingEnums.h"

#include <string>

namespace quorin {

class TeamMemberNode;
struct OnESportsAreaChangedArgs;
struct OnESportsMemberTrainCompleteArgs;
struct OnESportsMemberTrainStartArgs;

/// A member's own PC. He sits at it while he is not in a drill, or waiting there for his award.
class ESportsPCSite : public GameBase {
public:
    /// Seats that member here instead.
    void SetID(const std::string& memberID);
    Ref<TeamMemberNode> CharInSite() const { return m_CharInSite; }

private:
    FIELDS(TeamMemberID_, IdleClip_, Empty_)

    void OnEnable() override;
    void OnDisable() override;
    void PlaceMember();
    void OnAreaChanged(const OnESportsAreaChangedArgs& args);
    void OnTrainStart(const OnESportsMemberTrainStartArgs& args);
    void OnTrainComplete(const OnESportsMemberTrainCompleteArgs& args);

    std::string TeamMemberID_;
    ESportsTeamMemberAnimClip IdleClip_ = ESportsTeamMemberAnimClip::Front;
    /// The towel and the bottle on the chair of a member who is away.
    OptionalRef<Node> Empty_;
    Ref<TeamMemberNode> m_CharInSite;
};

} // namespace quorin
