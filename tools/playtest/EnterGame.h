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

} // namespace quorin
