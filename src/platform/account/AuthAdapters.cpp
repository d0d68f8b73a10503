/*
 * Connects the native sign-in SDKs to one result callback. Init keeps the callback and lets the
 * adapter start its SDK, which registers a listener for native messages. Login requests go out
 * through CallNative, and the reply comes back through the listener to Answer. Answer passes on an
 * AppUser that carries only the identifier's digest, or nobody if the identifier is empty.
 */
#include "platform/account/AuthAdapters.h"

#include "core/device/ChannelID.h"
#include "core/device/Platform.h"
#include "core/log/Log.h"
#include "core/native/NativeBridge.h"
#include "core/native/NativeClasses.h"
#include "core/native/NativeMessages.h"
#include "core/tools/Tools.h"
#include "platform/sdk/SdkAsset.h"

namespace quorin {
namespace {

struct WeChatAsset {
    FIELDS(WxAppID_TapTap, WxappSecret_TapTap, WxAppID, WxappSecret, applink, universalLink)

    std::string WxAppID_TapTap;
    std::string WxappSecret_TapTap;
    std::string WxAppID;
    std::string WxappSecret;
    std::vector<std::string> applink;
    std::string universalLink;
};

struct GoogleAuthAsset {
    FIELDS(ios_client_id)

    std::string ios_client_id;
};

/// Empty unless the answer is JSON that names one.
std::string UnionIdOf(std::string_view json) {
    const std::optional<Value> answer = JsonUtil::TryParse(json);
    const Value* id = answer ? answer->Find("unionid") : nullptr;
    // A number is accepted as well as a string. A missing key, a null or an object gives the empty
    // text, which Answer turns into a failed sign-in.
    return id && (id->IsString() || id->IsNumber()) ? id->ToText() : std::string();
}

} // namespace

std::string AppAuthUtil::md5(std::string_view source) {
    // MD5 of an empty text is a well-formed digest, so hashing it would give everybody without an
    // identifier the same id.
    if (!source.empty())
        return Tools::md5(source);
    Log::e("需要 MD5 的字符串为空");
    return {};
}

void AuthAdapter::Init(ResultCall authSucCall) {
    // Must be kept before StartSdk, because the listeners registered there lead to Answer, which
    // calls it.
    _authResultCall = std::move(authSucCall);
    StartSdk();
}

void AuthAdapter::Answer(AuthType provider, std::string_view identifier) const {
    Log::i(Format("=={0} has answered", provider));
    if (identifier.empty())
        _authResultCall(std::nullopt);
    else
        _authResultCall(AppUser{AppAuthUtil::md5(identifier), provider});
}

void WeChatAppAdapter::StartSdk() {
    Log::i("WeChatAppAdapter Init");
    const auto asset = SdkAsset::Load<WeChatAsset>("WeChatAsset");
    if (!asset) {
        Log::e("WeChatAppAdapter", "微信登录配置文件[WeChatAsset]错误");
        return;
    }
    // Registered before the native init, so that no early reply goes unheard.
    App::Get<NativeMessages>().Listen("WeChatAppAdapter", "NativeLoginCallBack",
                                      {this, &WeChatAppAdapter::NativeLoginCallBack});
    if (Platform::IsAndroid()) {
        // The channel decides which pair of credentials the SDK gets; both come from the same
        // asset.
        CallNative(NativeClasses::kWeChat, "init",
                   Tools::GetChannelID() == ChannelID::C_TapTap
                       ? NativeArguments{asset->WxAppID_TapTap, asset->WxappSecret_TapTap}
                       : NativeArguments{asset->WxAppID, asset->WxappSecret});
    }
    // Stays false on other platforms and after a failed asset load, and WeChatLogin then only
    // logs.
    isInit = Platform::IsAndroid() || Platform::IsiOS();
}

void WeChatAppAdapter::WeChatLogin() const {
    if (!isInit)
        Log::i("==WeChatAppAdapter Is Not Init");
    else if (Platform::IsAndroid())
        CallNative(NativeClasses::kWeChat, "weChatLogin");
}

void WeChatAppAdapter::NativeLoginCallBack(const std::string& jsonStr) const {
    Answer(AuthType::WeChat, UnionIdOf(jsonStr));
}

void GoogleAuthAdapter::StartSdk() {
    Log::i("==GoogleAuthAdapter Init");
    App::Get<NativeMessages>().Listen("GoogleAuthAdapter", "NativeCallBack",
                                      {this, &GoogleAuthAdapter::NativeCallBack});
    if (Platform::IsAndroid()) {
        CallNative(NativeClasses::kGoogleLogin, "Init");
        // Set on Android alone; elsewhere SignIn sends nothing and no answer follows.
        m_HasNativeSide = true;
    } else if (Platform::IsiOS()) {
        const auto asset = SdkAsset::Load<GoogleAuthAsset>("GoogleAuthAsset");
        if (!asset || asset->ios_client_id.empty())
            Log::i("==GoogleAuthAsset is NULL or ios_client_id is NULL");
    }
}

void GoogleAuthAdapter::SignIn() const {
    if (m_HasNativeSide)
        CallNative(NativeClasses::kGoogleLogin, "OnSignIn");
}

void AppleAuthAdapter::StartSdk() {
    App::Get<NativeMessages>().Listen("AppleAuthAdapter", "NativeCallBack",
                                      {this, &AppleAuthAdapter::NativeCallBack});
}

// Reads the same JSON key as the WeChat reply, whereas Google's reply is the bare identifier.
void AppleAuthAdapter::NativeCallBack(const std::string& jsonStr) const {
    Answer(AuthType::Apple, UnionIdOf(jsonStr));
}

} // namespace quorin
