#include "platform/sdk/WebPages.h"

#include "core/device/MSDK.h"
#include "core/log/Log.h"
#include "core/net/ServiceUrl.h"
#include "core/text/Strings.h"

namespace quorin {

void ShowWebPage(std::string_view address) {
    if (address.starts_with('/'))
        return MSDK::Instance().ShowWeb(ServiceUrl("pages", address));
    // The web view would also run scripts and open files.
    if (!address.starts_with("https://") && !address.starts_with("http://"))
        return Log::w(Format("Not showing \"{0}\": it is no web address", address));
    MSDK::Instance().ShowWeb(std::string(address));
}

void ShowWebPage(const std::string& configuredUrl, std::string_view ownPath) {
    ShowWebPage(configuredUrl.empty() ? ownPath : std::string_view(configuredUrl));
}

} // namespace quorin
