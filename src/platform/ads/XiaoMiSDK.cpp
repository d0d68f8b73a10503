/*
 * Registers an adapter with the ad manager and, when the manager starts its adapters, hands the
 * settings as JSON to the Android bridge.
 */
#include "platform/ads/XiaoMiSDK.h"

#include "core/log/Log.h"
#include "core/native/NativeClasses.h"
#include "core/timers/DelayCallAction.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/networks/AdAndroid.h"
#include "platform/sdk/ChannelAssets.h"

namespace quorin {
namespace {

constexpr float kSecondsUntilPreload = 10;

} // namespace

void XiaoMiSDK::OnBeforeFirstScene() {
    Log::i("==注册XiaoMi插件");
    // This must come before the ad manager's Init, whose pass over the registered adapters calls
    // RegisterInit.
    AdManager::Instance().GetAdCtr().RegisterAd(CreateObj<XiaoMiSDK>(ADTYPE::A_Auto));
}

void XiaoMiSDK::Init() {
    const std::optional<XiaoMiAsset> config = GetConfig<XiaoMiAsset>("XiaoMiAsset");
    // Without settings m_IAd is not set here, so the next RegisterInit would try again.
    if (!config)
        return;
    CheckID(adType, {config->AppId, config->AdAppId});
    m_IAd = AdAndroid::Init(JsonUtil::ToJson(*config), std::string(NativeClasses::kChannelAds));
    // Asking is what makes the SDK load its first interstitial.
    DelayCallAction::Instance().DelayStart(kSecondsUntilPreload, [] { AdManager::Instance().IsInterAdOk(); });
}

void XiaoMiSDK::RegisterInit() {
    if (!m_IAd) {
        Log::i("XiaoMiSDK RegisterInit create");
        Init();
    }
}

} // namespace quorin
