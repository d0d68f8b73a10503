/*
 * Makes sure that ids which the program relies on have a row, and that tables whose ids share one
 * space have none in common. The two ExpectIds overloads take a list or a numbered range, and
 * ExpectOneIdSpace runs its tables against a single set. Tables are reached by type through
 * App::Get, and TypeName supplies the name that a fault shows.
 */
#include "config/esports/ESportsMatchCfgs.h"
#include "config/esports/TeamMemberCfgs.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/HallOutsideCfgs.h"
#include "config/hall/HallSkinCfg.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/missions/AchievementCfgs.h"
#include "config/missions/LocalNotificationCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/people/StaffCfgs.h"
#include "config/subbranch/PKDebrisPoolCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/vip/VipGameCfgs.h"
#include "engine/base/App.h"
#include "engine/base/TypeName.h"
#include "pack/tables/TableChecks.h"

#include <set>

namespace quorin {

namespace {

template <class Table>
void ExpectIds(TableFaults& faults, std::initializer_list<std::string_view> ids) {
    for (const std::string_view id : ids)
        faults.Expect(App::Get<Table>().FindConfig(id), {TypeName<Table>()}, "the game needs a row \"{0}\"",
                      id);
}

// Both ends belong to the range: "item", 1001 and 1005 ask for five rows, item1001 to item1005.
template <class Table>
void ExpectIds(TableFaults& faults, std::string_view prefix, int first, int last) {
    for (int number = first; number <= last; ++number)
        ExpectIds<Table>(faults, {Format("{0}{1}", prefix, number)});
}

// The set carries the ids of the tables before. The insert fails on an id already there, whether
// from an earlier table or an earlier row of this one, and the later row gets the fault.
template <class Table>
void ExpectNewIds(TableFaults& faults, std::set<std::string>& taken) {
    for (const auto& row : App::Get<Table>().DesList())
        faults.Expect(taken.insert(row.ID).second, {TypeName<Table>(), row.ID}, "the id is taken");
}

// The fold over the comma goes from left to right, so the tables claim their ids in the order in
// which they are named.
template <class... Tables>
void ExpectOneIdSpace(TableFaults& faults) {
    std::set<std::string> taken;
    (ExpectNewIds<Tables>(faults, taken), ...);
}

} // namespace

void CheckIds(TableFaults& faults) {
    // Goods are told apart by their id alone, and so are red dots.
    ExpectOneIdSpace<HallDecoratCfgs, StaffCfgs, PcGameCfgs, InBagItemCfgs>(faults);
    // A set apart from the one above: a customer may have the id of a decoration, but StaffCfgs
    // stands in both calls and must not clash in either.
    ExpectOneIdSpace<CustomerCfgs, AchievementCfgs, StaffCfgs, ESportsMatchCfgs, LocalNotificationCfgs>(
        faults);

    ExpectIds<InBagItemCfgs>(faults,
                             {"goods_gold", "goods_vip", "goods_coin", "goods_exp", "goods_chip",
                              "goods_mobadebris", "goods_reputation", "goods_diamond", "itemShopMgr3001"});
    ExpectIds<InBagItemCfgs>(faults, "item", 1001, 1005);
    ExpectIds<InBagItemCfgs>(faults, "item", 2001, 2004);
    ExpectIds<StaffCfgs>(faults, "staff_", 1001, 1007);
    // CheckSpecialCustomers picks out 2009, 2010 and 2011 by id; a renamed row would slip past its
    // tests there and is caught here.
    ExpectIds<CustomerCfgs>(faults, "special_cus_", 2001, 2011);
    ExpectIds<CustomerCfgs>(faults, {"cus_1021"});
    ExpectIds<PcGameCfgs>(faults, {"pcgame_1001"});
    ExpectIds<HallOutsideCfgs>(faults, {"outside_dec_level_1"});
    ExpectIds<HallSkinCfg>(faults, {"Skin1001"});
    ExpectIds<HallDecoratCfgs>(faults,
                               {"VIPDec_Bar_1001", "VIPDec_Bar_1003", "VIPDec_Bar_1005", "VIPDec_Bar_1007"});
    ExpectIds<LocalNotificationCfgs>(faults, "notify", 1001, 1005);
    // These are two ranges because notify1006 is not asked for.
    ExpectIds<LocalNotificationCfgs>(faults, "notify", 1007, 1011);
    ExpectIds<TeamMemberCfgs>(faults, "esports_teamMember_", 1001, 1005);
    ExpectIds<ESportsMatchCfgs>(faults, "match_", 1001, 1007);
    ExpectIds<VipGameCfgs>(faults, "Game", 1001, 1005);
    ExpectIds<ShopManagerCfgs>(faults, {"shopMgr3001"});
    ExpectIds<PKDebrisPoolCfgs>(faults, {"PKDebrisPool6001"});
    // A pool is looked up by its name through GetPoolList and not by a row id; one card is enough
    // here.
    faults.Expect(!App::Get<PKDebrisPoolCfgs>().GetPoolList("SHPool").empty(), {"PKDebrisPoolCfgs"},
                  "the game needs a pool \"SHPool\"");
}

} // namespace quorin
