#include "economy/goods/GoodsBagUtility.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "screens/staff/StackPop_StaffInfo.h"

namespace quorin {
namespace {

const ScreenSample kStaffInfoSample("StackPop_StaffInfo", [](GameDriver&) {
    // Enough members to hire him, and short of coins by so little that the advert is offered too.
    GoodsBagUtility::VIP().Set(30, MathOperator::SetValue);
    GoodsBagUtility::Coin().Set(260, MathOperator::SetValue);
    StackPop_StaffInfo::Open("staff_1001");
});

} // namespace
} // namespace quorin
