#pragma once

#include <string>
#include <string_view>

namespace quorin {

/// Port: the short message in the middle of the screen.
class CenterMessages {
public:
    virtual ~CenterMessages() = default;
    /// The text is in the player's language, and may hold icon markup.
    virtual void ShowMessageCenter(const std::string& text) = 0;
};

/// Shows a text or the text of an id, if there is a screen to show it on.
void TellPlayer(std::string_view textOrID);

} // namespace quorin
