/*
 * Defines samples for the guest collection and for a single guest's card, both after
 * MeetSomeGuests has marked part of the guests in the save as met.
 */
#include "config/people/CustomerCfgs.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "save/GameDataManager.h"
#include "save/records/people/CustomerUserData.h"
#include "screens/collection/Pop_Collection.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

namespace quorin {
namespace {

/// Every other guest has come.
void MeetSomeGuests() {
    // The flag flips with every row, so the first and third guests have come and the second and
    // fourth have not. Writing false too clears visits the save already held.
    bool hasCome = true;
    for (const CustomerCfg& row : GameDataManager::CustomerCfgs().DesList()) {
        GameDataManager::CustomerUserData().GetOrNewCustomer(row.ID)->IsCome = hasCome;
        hasCome = !hasCome;
    }
}

const ScreenSample kCollectionSample("Pop_Collection", [](GameDriver&) {
    MeetSomeGuests();
    PopManager::Instance().Open(PopName::Pop_Collection);
});

const ScreenSample kGuestCardSample("StackPop_Collection", [](GameDriver&) {
    MeetSomeGuests();
    // The first row is one that the helper marks as come. Taking front() needs a table with at
    // least one row.
    const std::string& first = GameDataManager::CustomerCfgs().DesList().front().ID;
    StackPopManager::Instance().Open<StackPop_Collection>(StackPopEnum::StackPop_Collection)->SetID(first);
});

} // namespace
} // namespace quorin
