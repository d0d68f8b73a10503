#pragma once

namespace quorin {

class GameDriver;

/// From launch to the open hall by the title's own buttons: as a guest, or as whoever played before.
/// The opening story and all tutorials count as done, and the cafe has a name.
void EnterGame(GameDriver& game);

/// Counts the opening story and all tutorials as done, and names the cafe. Call it while the loading screen
/// comes up, before any service has read the records.
void SkipIntroductions();

/// The same for a player who has only seen the opening story.
void EnterGameAsNewcomer(GameDriver& game);

/// A returning player's cafe in the open hall: every decoration at its best, every PC game bought and every
/// member of staff hired, saved for the next launch, and regular guests on their way.
void BuyEverything(GameDriver& game);

} // namespace quorin
