#pragma once

#include "esports/moba/map/MOBAMapEnums.h"

#include <memory>
#include <vector>

namespace quorin {

/// The points a member of one location type walks from its main city, in walking order.
class ESportsMOBAGameLineOfAttack {
public:
    virtual ~ESportsMOBAGameLineOfAttack() = default;

    /// The points to walk for a team, as a stack: the next one is at the back. Empty for `Nil`.
    std::vector<ESportsMobaMapPos> GetLineOfAttack(MOBATeamColorEnum team) const;

    /// One new line for a location type.
    static std::unique_ptr<ESportsMOBAGameLineOfAttack> Make(MOBATMemberLocationTypeEnum type);

protected:
    virtual std::vector<ESportsMobaMapPos> WalkingOrder() const = 0;
};

class ESportsMobaLineOfAttack_Top : public ESportsMOBAGameLineOfAttack {
    std::vector<ESportsMobaMapPos> WalkingOrder() const override;
};

class ESportsMobaLineOfAttack_Middle : public ESportsMOBAGameLineOfAttack {
    std::vector<ESportsMobaMapPos> WalkingOrder() const override;
};

class ESportsMobaLineOfAttack_Bottom : public ESportsMOBAGameLineOfAttack {
    std::vector<ESportsMobaMapPos> WalkingOrder() const override;
};

/// The jungler crosses its middle lane twice: middle, bottom, middle, top.
class ESportsMobaLineOfAttack_Jungle : public ESportsMOBAGameLineOfAttack {
    std::vector<ESportsMobaMapPos> WalkingOrder() const override;
};

} // namespace quorin
