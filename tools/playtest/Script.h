#pragma once

#include <iosfwd>
#include <string_view>

namespace quorin {

class GameDriver;

/// Plays a script, one command to a line; a line that starts with '#' is a comment. Throws
/// `PlayFailure`, with `name` and the line in front, at the first command that fails or during
/// which the game logs an error.
void PlayScript(GameDriver& game, std::istream& script, std::string_view name);

/// Runs one line of a script: a verb and what follows it. A blank line or a comment does nothing, and
/// returns false.
bool PlayLine(GameDriver& game, std::string_view line);

} // namespace quorin
