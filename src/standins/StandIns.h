#pragma once

namespace quorin {

/// Binds the network transport and the native bridge, with a local replacement behind them for every
/// service that has no host and for every phone SDK. Call it once, after the settings are fixed.
void InstallStandIns();

} // namespace quorin
