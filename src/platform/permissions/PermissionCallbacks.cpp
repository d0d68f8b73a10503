/*
 * Turns three messages from the phone's side into signals, so that game code can subscribe without
 * knowing the message names.
 */
#include "platform/permissions/PermissionCallbacks.h"

#include "core/native/NativeMessages.h"
#include "engine/base/App.h"

namespace quorin {

PermissionCallbacks::PermissionCallbacks() {
    NativeMessages& messages = App::Get<NativeMessages>();
    const std::string receiver(kReceiver);
    messages.Listen(receiver, "onPermissionGranted",
                    {this, [this](const std::string& permission) { PermissionGranted(permission); }});
    messages.Listen(receiver, "onPermissionDenied",
                    {this, [this](const std::string& permission) { PermissionDenied(permission); }});
    messages.Listen(receiver, "onPermissionDeniedAndDontAskAgain",
                    {this, &PermissionCallbacks::OnDeniedForGood});
}

void PermissionCallbacks::OnDeniedForGood(const std::string& permission) {
    // Looked up at each message, so a listener added after construction counts.
    // `Pop_PermissionsRequest` subscribes to `PermissionDenied` alone and through this branch also
    // hears of refusals for good.
    if (!PermissionDeniedAndDontAskAgain.HasLiveListener())
        PermissionDenied(permission);
    else
        PermissionDeniedAndDontAskAgain(permission);
}

} // namespace quorin
