#pragma once

namespace quorin {

/// Whether this frame's press landed on a popup, queued or stacked, over whatever the arcade round shows:
/// such a press is the popup's, as its shade says, even where its button closes it in the same frame. The
/// games that hear of every press, wherever it lands, leave it alone.
bool PressLandedOnAPopup();

} // namespace quorin
