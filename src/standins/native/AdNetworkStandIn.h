#pragma once

#include "engine/base/Ref.h"

namespace quorin {

class StandInBridge;
class SystemDialog;

/// Stands in for the store's ad SDK: full-screen ads are house adverts, and it has no banners. Like a
/// store's SDK, it also answers the back key with an exit dialog. Reach it with `App::Get`.
class AdNetworkStandIn : public Object {
public:
    enum class Supply {
        Plenty,
        /// No video is loaded.
        None,
        /// A video claims to be loaded, but fails when it is shown.
        Broken,
    };

    static void Install(StandInBridge& bridge);

    void SetSupply(Supply supply) { m_Supply = supply; }

private:
    bool IsReady() const { return m_Supply != Supply::None && !m_IsPlaying; }
    void ShowRewardVideo();
    void ShowInterstitial();
    void OnRewardVideoClosed(bool isWatched);
    void OnInterstitialClosed(bool isWatched);
    void ToggleExitDialog();

    Supply m_Supply = Supply::Plenty;
    bool m_IsPlaying = false;
    int m_ShownCount = 0;
    Ref<SystemDialog> m_ExitDialog;
};

} // namespace quorin
