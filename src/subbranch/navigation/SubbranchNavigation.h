#pragma once

#include "subbranch/rules/Subbranch.h"
#include "ui/root/ScreenNames.h"

#include <string>

namespace quorin {

/// The ways into the chain's screens that its missions and the cafe take, with the hand pointing at what to
/// tap there; and what of the chain fills the screen, for the queued popups.
class SubbranchNavigation {
public:
    /// Opens the flagship of the city if the chain's screens are closed, and then points at a floor.
    static void ShowFloor(SubbranchCity city, int floor);
    /// Opens the rival stores of the open flagship's city, or from the hall ChengDu's flagship first, and
    /// points at the next rival, or at the debris store.
    static void JumpToRivals(bool isDebris);
    /// Opens the hire of managers in ChengDu's flagship and points at its plain hire.
    static void JumpToHiring();
    /// Opens the list of managers in ChengDu's flagship and points at the first.
    static void JumpToManagers();

    /// The store that ChengDu's player takes on next: the one after the last bought, or the one not yet
    /// bought; empty when there is none.
    static std::string NextRivalSpot();

    /// A duel and the cards that it deals fill the screen: queued popups wait until they close.
    static bool DuelFillsTheScreen();
    /// The map, a flagship or the rival stores are on the screen: the hall's popups and news wait for the
    /// hall.
    static bool ChainScreensShown();
    /// The chain's own popups, which come up over its screens.
    static bool IsChainPopup(PopName name);
    /// Adds the two holds above to the popup queue.
    static void HoldThePopupQueue();
};

} // namespace quorin
