#pragma once

namespace quorin {

/// Starts `AssetBundleManager` and loads every packed bundle, for tests that skip the game's start-up.
void LoadAllBundles();

} // namespace quorin
