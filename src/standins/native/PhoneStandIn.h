#pragma once

namespace quorin {

class StandInBridge;

/// Stands in for the app's utility class on the phone: facts about the app, dialogs and system pages.
namespace PhoneStandIn {

void Install(StandInBridge& bridge);

} // namespace PhoneStandIn
} // namespace quorin
