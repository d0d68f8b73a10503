#pragma once

namespace quorin {

class StandInBridge;

/// The sign-in providers. Each answers with the account that the setting "standIns.account" names, so that
/// two data folders can share one; while that is empty, they refuse.
namespace AccountStandIn {
void Install(StandInBridge& bridge);
/// A store that has accounts of its own tells the game, unasked, who is signed in.
void AnnounceStoreAccount();
} // namespace AccountStandIn

} // namespace quorin
