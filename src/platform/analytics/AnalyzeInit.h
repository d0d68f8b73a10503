#pragma once

namespace quorin {

namespace AnalyzeInit {

/// Starts crash reports, and analytics unless the channel must wait for the real-name check.
void Init(bool isAuthenticated);

} // namespace AnalyzeInit

namespace TalkingDataInit {

/// Starts the analytics SDK; only the first call does anything.
void Init();

} // namespace TalkingDataInit
} // namespace quorin
