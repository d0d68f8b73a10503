/*
 * Defines samples for the special customers' popups: the seller, the salesman, the search for
 * students and its award. Most go through the customer's own opening function, while the award
 * popup is opened directly and filled afterwards.
 */
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"

#include "characters/special/popups/Pop_FindStudent.h"
#include "characters/special/roles/ClassTeacher.h"
#include "characters/special/roles/OfferVisitors.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "ui/popups/PopManager.h"

namespace quorin {
namespace {

const ScreenSample kSellerSample("Pop_SpCus_BringGoods", [](GameDriver&) {
    // Members, for the seller's share of them.
    constexpr std::int64_t kMembers = 400;
    // Added before the popup opens, so that the members are there when the share is worked out.
    GoodsBagUtility::VIP().Add(kMembers);
    SpecialCustomer_Overwrite_DaiHuo::OpenPopup({});
});

const ScreenSample kSalesmanSample("Pop_SpCus_Salesman",
                                   [](GameDriver&) { SpecialCustomer_Overwrite_SongHuoYuan::OpenPopup({}); });

const ScreenSample kFindStudentSample("Pop_FindStudent", [](GameDriver&) {
    // Starts the search with three fixed customers, so the sample doesn't depend on who is in the
    // hall.
    SpecialCustomer_Overwrite_BanZhuRen::OpenGame({"cus_1001", "cus_1002", "cus_1003"}, {});
});

const ScreenSample kClaimSample("Pop_FindStudentClaimAward", [](GameDriver&) {
    const auto pop =
        PopManager::Instance().Open<Pop_FindStudentClaimAward>(PopName::Pop_FindStudentClaimAward);
    constexpr std::int64_t kVipIncomePerMinute = 60;
    // The amount comes from the game's own rule, for an income of 60 a minute, so the sample
    // follows when that rule changes.
    pop->SetAwards({DefaultGoods(GoodsIDs::kVipGold,
                                 SpecialCustomer_Overwrite_BanZhuRen::GetAwardCount(kVipIncomePerMinute))});
});

} // namespace
} // namespace quorin
