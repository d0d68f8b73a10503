/*
 * Binds the cafe's actions to the events that advance them. A registration only stores a function;
 * that function runs later, when an observer starts on a row with its action, and it then reads
 * the saved state where needed and adds the listeners. Some counts add one for an event, others
 * add the amount it carries, and hardware, games and staff set the progress to a level instead of
 * adding to it.
 */
#include "config/rules/EnumCell.h"
#include "config/rules/RuleEnums.h"
#include "core/events/EventArgs.h"
#include "core/text/Strings.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "guide/missions/ActionCounting.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "save/records/progress/PcGameUserData.h"
#include "save/records/vip/VipRoomUserData.h"

#include <algorithm>
#include <optional>

// What the cafe's own missions count. The wings register theirs beside their missions' jumps.

namespace quorin {

namespace {

using Event = MEventType;

// Also handed to all_of as the test for each id of a set.
bool OwnsDecoration(const std::string& id) {
    return GameDataManager::HallDecorationUserData().HasDecoration(id);
}

// No value means that the game is not bought. FollowLevel then leaves the progress as it is.
std::optional<int> LevelOfGame(const std::string& id) {
    const PcGameUserData& games = GameDataManager::PcGameUserData();
    return games.IsPurchased(id) ? std::optional(games.GetBuyLv(id)) : std::nullopt;
}

// A record alone is not enough: one that is not marked as purchased gives no level, just like a
// missing one.
std::optional<int> LevelOfStaff(const std::string& id) {
    const StaffUserDataArgs* staff = GameDataManager::StaffUserData().Find(id);
    return staff && staff->IsPurchased ? std::optional(staff->Level) : std::nullopt;
}

// Counts the occasions, not the amount. Goods already in the bag add one at the start, and after
// that each change that does not lower their number adds one. With 5 in the bag the start adds 1,
// and a rise from 5 to 8 adds 1 more, not 3.
void WatchGoods(const ActionCounting& count) {
    count.CountOnceIf(GoodsBagUtility::GetGoods(count.Target()).GetGoodsCount() > 0);
    count.CountEachIf<OnBagGoodsItemCountChangedArgs>(
        Event::OnBagGoodsItemCountChanged, [id = count.Target()](const auto& change) {
            return change.goodsID == id && change.currentCount >= change.prevCount;
        });
}

// A decoration owned before the counting began is found by the first check, and a later purchase
// by its event.
void WatchDecoration(const ActionCounting& count) {
    count.CountOnceIf(OwnsDecoration(count.Target()));
    count.CountEachIf<OnAddDecoratSucArgs>(
        Event::OnAddDecoratSuc, [id = count.Target()](const auto& bought) { return bought.ID == id; });
}

// The target is a list of ids divided by commas. The listener ignores which decoration was bought
// and tests the whole set again: with a target of "a,b,c", a purchase adds one only if a, b and c
// are all owned by then.
void WatchDecorationSet(const ActionCounting& count) {
    // Leaves without a listener. The registered lambda returns nothing, which Register takes as
    // true, so InitObsever logs no error for such a row.
    if (!count.HasTwoValues())
        return;
    count.CountEachIf<OnAddDecoratSucArgs>(
        Event::OnAddDecoratSuc,
        [ids = Split(count.Target(), ',')](const auto&) { return std::ranges::all_of(ids, OwnsDecoration); });
}

// Progress is the level of the part, set and not added: a part owned at level 3 starts the
// progress at 3, and an event with level 4 makes it 4.
void WatchHardware(const ActionCounting& count) {
    // Text that does not parse falls back to Nil, and the count goes on with that type.
    const auto type = ParseEnumCell<PCComponentTypeEnum>(count.Target()).value_or(PCComponentTypeEnum::Nil);
    if (const PcComponentUserDataArgs* owned = GameDataManager::PcComponentUserData().Find(type))
        count.Counter()->SetProgress(owned->Level);
    // The new level comes with the event, so the saved record is read only once, above.
    count.Listen(Event::OnPCComponentLevelUp,
                 [counter = count.Counter(), type](const OnPCComponentLevelUpArgs& bought) {
                     if (bought.type == type)
                         counter->SetProgress(bought.level);
                 });
}

} // namespace

// Counts claims and not reached goals: GetDailyMissionAwardOperation sends this event when it pays
// a mission out, and each one adds 1, whichever mission it was.
REGISTER_MISSION_COUNT(CompleteDailyMission, [](const ActionCounting& count) {
    count.CountEach<OnMissionClaimAwardArgs>(Event::OnMissionClaimAward);
})

REGISTER_MISSION_COUNT(EarnGold, [](const ActionCounting& count) { count.SumGains(GoodsIDs::kCoin); })
REGISTER_MISSION_COUNT(EarnVip, [](const ActionCounting& count) { count.SumGains(GoodsIDs::kVIP); })
REGISTER_MISSION_COUNT(EarnVipGold, [](const ActionCounting& count) { count.SumGains(GoodsIDs::kVipGold); })
REGISTER_MISSION_COUNT(DayGetDiamond, [](const ActionCounting& count) { count.SumGains(GoodsIDs::kDiamond); })
REGISTER_MISSION_COUNT(GetGoodse, [](const ActionCounting& count) { WatchGoods(count); })
REGISTER_MISSION_COUNT(EarnHallPlaceAwardGold, [](const ActionCounting& count) {
    // The event carries the amount, so a Value of 40 adds 40.
    count.SumValues<EarnHallPlaceAwardGoldArgs>(Event::EarnHallPlaceAwardGold);
})
REGISTER_MISSION_COUNT(EarnPrivateRoom, [](const ActionCounting& count) {
    count.SumValues<OnEarnPrivateRoomArgs>(Event::OnEarnPrivateRoom);
})

REGISTER_MISSION_COUNT(ReceivingCustomer, [](const ActionCounting& count) {
    count.CountEach<OnReceivingCustomerArgs>(Event::OnReceivingCustomer);
})
REGISTER_MISSION_COUNT(SoldCoffee, [](const ActionCounting& count) {
    count.CountEach<OnSoldCoffeeArgs>(Event::OnSoldCoffee);
})
REGISTER_MISSION_COUNT(SoldFoodcourt, [](const ActionCounting& count) {
    count.CountEach<OnSoldFoodcourtArgs>(Event::OnSoldFoodcourt);
})
REGISTER_MISSION_COUNT(Publicity, [](const ActionCounting& count) {
    count.CountEach<OnPublicitySucArgs>(Event::OnPublicitySuc);
})
REGISTER_MISSION_COUNT(Expatriates, [](const ActionCounting& count) {
    count.CountEach<OnExpatriatesAcceptArgs>(Event::OnExpatriatesAccept);
})
REGISTER_MISSION_COUNT(PurchaseHardware, [](const ActionCounting& count) { WatchHardware(count); })
REGISTER_MISSION_COUNT(PurchaseDec, [](const ActionCounting& count) { WatchDecoration(count); })
REGISTER_MISSION_COUNT(BuyAllMidAutumn, [](const ActionCounting& count) { WatchDecorationSet(count); })
REGISTER_MISSION_COUNT(BuyAllCthulhu, [](const ActionCounting& count) { WatchDecorationSet(count); })
REGISTER_MISSION_COUNT(PurchaseGame, [](const ActionCounting& count) {
    // The event only tells which game changed. Its level is read through LevelOfGame, so the
    // purchase must be stored before the event is sent, or the old level is set again. The same
    // holds for the staff below.
    count.FollowLevel(Event::OnPurchaseGameLvUp, &OnPurchaseGameLvUpArgs::goodsID, LevelOfGame);
})
REGISTER_MISSION_COUNT(PurchaseStaff, [](const ActionCounting& count) {
    count.FollowLevel(Event::OnStaffLevelUp, &OnStaffLevelUpArgs::id, LevelOfStaff);
})

REGISTER_MISSION_COUNT(UnlockVIPRoom, [](const ActionCounting& count) {
    // A room unlocked earlier adds one here. The row's target is not read.
    count.CountOnceIf(GameDataManager::VipRoomUserData().IsUnlock);
    // Without a record type, the listener is one that takes no arguments.
    count.CountEach(Event::OnVipRoomUnlock_NoArgs);
})

} // namespace quorin
