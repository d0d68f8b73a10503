#include "platform/sdk/WebPages.h"

#include "core/device/MSDK.h"
#include "core/net/ServiceUrl.h"

namespace quorin {

void ShowWebPage(const std::string& configuredUrl, std::string_view ownPath) {
    MSDK::Instance().ShowWeb(configuredUrl.empty() ? ServiceUrl("pages", ownPath) : configuredUrl);
}

} // namespace quorin
