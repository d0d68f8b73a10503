#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

/// An ad network. `A_Auto` leaves the choice to the language's order, `A_Config` to the configured weights.
NAMED_ENUM(ADTYPE, A_Auto = 0, A_OPPO = 1, A_VIVO = 2, A_GDT = 3, A_M4399 = 4, A_TTAd = 5, A_Admob = 6,
           A_EngineAd = 7, A_VungleAd = 8, A_HXR = 9, A_FaceBook = 10, A_MTGAD = 11, A_TanvAD = 12,
           A_Config = 100)

/// What the native bridge, the network adapters and their controller all offer. A banner is the strip at
/// the bottom, a cube or clue ad the square in the middle, and an express feed ad sits inside a list.
class IAdInterface {
public:
    virtual ~IAdInterface() = default;

    virtual void Init() = 0;
    virtual void RetryInitSdk() = 0;

    virtual bool IsBannerReady(ADTYPE type) = 0;
    virtual void ShowBannerAd(ADTYPE type) = 0;
    virtual void HideBannerAd() = 0;

    virtual bool IsCubeReady(ADTYPE type) = 0;
    virtual void ShowClueAd(ADTYPE type) = 0;
    virtual void HideClueAd() = 0;

    virtual bool IsInterAdReady(ADTYPE type) = 0;
    virtual bool IsInterAd_WaitTimeReady(ADTYPE type) = 0;
    virtual void ShowInterstitialAd_WaitTime(ADTYPE type) = 0;
    virtual void ShowInterstitialAd(ADTYPE type) = 0;

    virtual bool IsRewardAdReady(ADTYPE type) = 0;
    virtual void ShowRewardAd(ADTYPE type) = 0;
    virtual void ShowRewardAdConfig() = 0;
    virtual void ShowRewardAd2() = 0;

    virtual bool IsFullScreenVideoAdReady() = 0;
    virtual void ShowFullScreenVideoAd() = 0;

    virtual void ShowExpressFeedAd(ADTYPE type) = 0;
    virtual void HideExpressFeedAd() = 0;
    virtual bool IsExpressFeedReady(ADTYPE type) = 0;

    /// The player pressed the back key; a store's SDK shows its own exit dialog.
    virtual void OnExitGame() = 0;
};

} // namespace quorin
