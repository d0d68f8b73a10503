#pragma once

namespace quorin::SelfADRequest {

/// Asks our service which of our apps to promote, and shows it in `Pop_SelfAD` unless it is this one.
/// The game never does this by itself.
void Init();

} // namespace quorin::SelfADRequest
