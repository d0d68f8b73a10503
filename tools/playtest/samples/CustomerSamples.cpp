/*
 * Marks cus_1007 as come and lets the game run for five seconds, since nothing here opens the
 * popup directly.
 */
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"

#include "characters/customers/CustomerController.h"

namespace quorin {
namespace {

const ScreenSample kNewCustomerSample("Pop_NewCusEnter", [](GameDriver& game) {
    CustomerController::Instance().SetCusCome("cus_1007");
    game.Wait(5);
});

} // namespace
} // namespace quorin
