/*
 * Logs each request and passes it straight to the shared AndroidJavaClassMgr; nothing is kept
 * here, so shows and hides are not counted or paired.
 */
#include "core/device/NativeLoadingDialog.h"

#include "core/device/AndroidJavaClassMgr.h"
#include "engine/base/Log.h"

namespace quorin::NativeLoadingDialog {

void ShowLoading(const std::string& title, const std::string& msg) {
    LogInfo("===========ShowLoading===============");
    AndroidJavaClassMgr::Instance().ShowLoading(title, msg);
}

void HideLoading() {
    LogInfo("===========HideLoading===============");
    AndroidJavaClassMgr::Instance().HideLoading();
}

} // namespace quorin::NativeLoadingDialog
