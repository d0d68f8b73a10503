#pragma once

namespace quorin {

class Text;

/// Shows the signed-in account's id, which the player quotes to support. False if nobody is signed in.
bool ShowAccountId(Text& label);
void CopyAccountId(const Text& label);

} // namespace quorin
