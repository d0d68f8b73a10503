/*
 * Loads the build's credentials and lets the `realName` settings override them before callers get
 * a pointer to the shared copy.
 */
#include "platform/compliance/realname/AuthenticationAsset.h"

#include "core/log/Log.h"
#include "engine/data/Settings.h"
#include "platform/sdk/SdkAsset.h"

namespace quorin {
namespace {

struct LoadedAuthenticationAsset {
    LoadedAuthenticationAsset() {
        // The loaded asset serves as the default for the settings, so settings alone, without an
        // asset, yield no credentials.
        if (asset)
            asset = App::Get<Settings>().Get("realName", *asset);
    }

    std::optional<AuthenticationAsset> asset = SdkAsset::Load<AuthenticationAsset>("AuthenticationAsset");
};

} // namespace

const AuthenticationAsset* AuthenticationAsset::GetConfig() {
    const std::optional<AuthenticationAsset>& asset = App::Get<LoadedAuthenticationAsset>().asset;
    if (!asset)
        Log::w("未发现实名认证配置文件");
    return asset ? &*asset : nullptr;
}

} // namespace quorin
