/*
 * Answers the sign-in calls of the native bridge by posting a message back to the game, with the
 * account name from the settings as the identity.
 */
#include "standins/native/AccountStandIn.h"

#include "core/io/JsonUtil.h"
#include "core/native/NativeClasses.h"
#include "core/native/NativeMessages.h"
#include "core/tools/Tools.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"
#include "standins/native/StandInBridge.h"

namespace quorin::AccountStandIn {
namespace {

std::string Account() {
    return App::Get<Settings>().Get<std::string>("standIns.account", "local-player");
}

} // namespace

void AnnounceStoreAccount() {
    if (Tools::IsHardCore())
        App::Get<NativeMessages>().Post("NativeCallBack", "UidCallBack", Account());
}

void Install(StandInBridge& bridge) {
    // The name is read once and captured by both handlers, so a later change of the setting does
    // not reach them; AnnounceStoreAccount reads it afresh.
    const std::string account = Account();
    bridge.DefineAction(NativeClasses::kWeChat, "weChatLogin", [account](const NativeArguments&) {
        // This adapter gets a JSON object with the account under "unionid", while the Google one
        // gets the bare name.
        App::Get<NativeMessages>().Post("WeChatAppAdapter", "NativeLoginCallBack",
                                        JsonUtil::Write(Value::Map{{"unionid", account}}));
    });
    bridge.DefineAction(NativeClasses::kGoogleLogin, "OnSignIn", [account](const NativeArguments&) {
        App::Get<NativeMessages>().Post("GoogleAuthAdapter", "NativeCallBack", account);
    });
}

} // namespace quorin::AccountStandIn
