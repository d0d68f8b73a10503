/*
 * Creates the bridge to one Java ad class and reads the answers of its methods as booleans.
 */
#include "platform/ads/networks/AdAndroid.h"

#include "core/device/Platform.h"
#include "core/log/LLog.h"
#include "core/native/NativeBridge.h"

namespace quorin {

std::unique_ptr<AdAndroid> AdAndroid::Init(const std::string& jsonConfig,
                                           const std::string& androidJavaClass) {
    if (!Platform::IsRuntimeAndroid()) {
        return nullptr;
    }
    try {
        // A failing `init` is only logged: the caller still gets a bridge, and later calls go to
        // the same class.
        CallNative(androidJavaClass, "init", {jsonConfig});
    } catch (const std::exception& error) {
        LLog::e(androidJavaClass, error.what());
    }
    return std::make_unique<AdAndroid>(androidJavaClass);
}

bool AdAndroid::Call(const char* method) const {
    return CallNative(javaClass, method).IsTrue();
}

} // namespace quorin
