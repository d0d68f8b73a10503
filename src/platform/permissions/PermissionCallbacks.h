#pragma once

#include <string>

#include "engine/base/Signal.h"

namespace quorin {

/// Hears the system's answer to a permission request, one permission at a time, for as long as it lives.
/// Only the newest adapter hears them.
class PermissionCallbacks final : public Object {
public:
    /// The object that the phone's side addresses its answers to.
    static constexpr std::string_view kReceiver = "PermissionCallbacks";

    PermissionCallbacks();

    Signal<const std::string&> PermissionGranted;
    Signal<const std::string&> PermissionDenied;
    /// Raised as `PermissionDenied` while nobody listens to it.
    Signal<const std::string&> PermissionDeniedAndDontAskAgain;

private:
    void OnDeniedForGood(const std::string& permission);
};

} // namespace quorin
