#pragma once

namespace quorin {

/// Esc and the phone's back key close the topmost popup, as its own close button would, if a tap could
/// reach that button now: a tutorial that covers it, or a popup that has none, keeps it open.
/// False when no popup is open, so that the key may ask to leave the game.
bool CloseTopmostPopupByBackKey();

} // namespace quorin
