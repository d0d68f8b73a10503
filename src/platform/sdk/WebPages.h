#pragma once

#include <string>

namespace quorin {

/// Shows a page inside the game: the one at `configuredUrl`, or without that, the one at `ownPath` on our
/// own site.
void ShowWebPage(const std::string& configuredUrl, std::string_view ownPath);

} // namespace quorin
