#pragma once

#include <string>
#include <string_view>

namespace quorin {

/// Shows a page inside the game. A path such as "/terms" is a page of our own site; anything else must
/// be an http or https address, and is refused, with a warning, when it is not.
void ShowWebPage(std::string_view address);

/// Shows the page at `configuredUrl`, or without that, the one at `ownPath` on our own site.
void ShowWebPage(const std::string& configuredUrl, std::string_view ownPath);

} // namespace quorin
