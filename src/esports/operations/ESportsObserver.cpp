/*
 * Ties the free sponsors to the running game: Init takes up the wait still left in the record and
 * listens for finished matches, and Clear undoes both.
 */
#include "esports/operations/ESportsObserver.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "esports/operations/NewSponsorController.h"

namespace quorin {

void ESportsObserver::Init() {
    MEventCentre::AddListener(MEventType::OnESportsMatchComplete, this, &ESportsObserver::OnMatchComplete);
    NewSponsorController& sponsors = NewSponsorController::Instance();
    // The wait of the new record, not of the one that the last game read.
    sponsors.CancelObserveCD();
    // With nothing left to wait for, no countdown starts.
    if (const int remain = NewSponsorController::GetRecoverNextTimeRemain(); remain > 0)
        sponsors.ObserveCD(remain);
}

void ESportsObserver::Clear() {
    MEventCentre::RemoveListener(this);
    // The controller may already be gone at this point, so it is looked up first.
    if (App::Find<NewSponsorController>())
        NewSponsorController::Instance().CancelObserveCD();
}

void ESportsObserver::OnMatchComplete(const OnESportsMatchCompleteArgs& args) {
    // A match that leaves the tournament unfinished earns nothing.
    if (args.IsCompleteAll)
        NewSponsorController::AddFreeSponsorTimes();
}

} // namespace quorin
