/*
 * Looks the bridge up on each call, so callers need no check of their own when none is bound.
 */
#include "core/native/NativeBridge.h"

#include "engine/base/App.h"

namespace quorin {

NativeResult CallNative(std::string_view className, std::string_view method,
                        const NativeArguments& arguments) {
    NativeBridge* bridge = App::Find<NativeBridge>();
    return bridge ? bridge->Call(className, method, arguments) : NativeResult();
}

} // namespace quorin
