#pragma once

namespace quorin::SelfADRequest {

/// Asks our service which of our apps to promote, and shows it in `Pop_SelfAD` unless it is this one.
void Init();
/// The same, once a start, where the service has a host: there is no stand-in to ask.
void InitIfServed();

} // namespace quorin::SelfADRequest
