/*
 * Turns a member's location type into the tower points it walks. Make picks the subclass, whose
 * WalkingOrder lists the points first to last, and GetLineOfAttack turns that list into a stack
 * from which MOBAMapMemberModel pops.
 */
#include "esports/moba/map/ESportsMOBAGameLineOfAttack.h"

#include <algorithm>

namespace quorin {

// Both teams get the same point names; the team picks the coordinates later, in
// MOBAMapPoints::Find.
std::vector<ESportsMobaMapPos> ESportsMOBAGameLineOfAttack::GetLineOfAttack(MOBATeamColorEnum team) const {
    if (team == MOBATeamColorEnum::Nil)
        return {};
    std::vector<ESportsMobaMapPos> stack = WalkingOrder();
    // The next point is taken from the back, so the first one has to end up there: the jungle's
    // middle, bottom, middle, top is stored as top, middle, bottom, middle.
    std::ranges::reverse(stack);
    return stack;
}

std::unique_ptr<ESportsMOBAGameLineOfAttack>
ESportsMOBAGameLineOfAttack::Make(MOBATMemberLocationTypeEnum type) {
    switch (type) {
    case MOBATMemberLocationTypeEnum::Top:
        return std::make_unique<ESportsMobaLineOfAttack_Top>();
    case MOBATMemberLocationTypeEnum::Middle:
        return std::make_unique<ESportsMobaLineOfAttack_Middle>();
    case MOBATMemberLocationTypeEnum::Bottom:
        return std::make_unique<ESportsMobaLineOfAttack_Bottom>();
    case MOBATMemberLocationTypeEnum::Jungle:
        return std::make_unique<ESportsMobaLineOfAttack_Jungle>();
    }
    return nullptr;
}

std::vector<ESportsMobaMapPos> ESportsMobaLineOfAttack_Top::WalkingOrder() const {
    return {ESportsMobaMapPos::Tower_Top_1, ESportsMobaMapPos::Tower_Top_3};
}

std::vector<ESportsMobaMapPos> ESportsMobaLineOfAttack_Middle::WalkingOrder() const {
    return {ESportsMobaMapPos::Tower_Middle_1, ESportsMobaMapPos::Tower_Middle_3};
}

std::vector<ESportsMobaMapPos> ESportsMobaLineOfAttack_Bottom::WalkingOrder() const {
    return {ESportsMobaMapPos::Tower_Bottom_1, ESportsMobaMapPos::Tower_Bottom_3};
}

std::vector<ESportsMobaMapPos> ESportsMobaLineOfAttack_Jungle::WalkingOrder() const {
    return {ESportsMobaMapPos::Tower_Middle_2, ESportsMobaMapPos::Tower_Bottom_2,
            ESportsMobaMapPos::Tower_Middle_2, ESportsMobaMapPos::Tower_Top_2};
}

} // namespace quorin
