/*
 * Shows and hides the native loading dialog with the number of the running step, and sends cloud
 * failures to analytics.
 */
#include "platform/cloud/CosTips.h"

#include "core/device/NativeLoadingDialog.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "platform/analytics/AnalyticsGA.h"

namespace quorin {

void CosTips::ShowLoading(Step step, bool show) {
    // False leaves a dialog that is already up; HideLoading takes it down.
    if (show)
        NativeLoadingDialog::ShowLoading({}, Format(ToLanguage("{0}.连接服务器"), static_cast<int>(step)));
}

void CosTips::HideLoading() {
    NativeLoadingDialog::HideLoading();
}

void CosAnalytics::CosExc(const std::string& key, const std::string& value) {
    if (!value.empty())
        AnalyticsGA::OnEvent("cos_exc", {{key, value}});
}

} // namespace quorin
