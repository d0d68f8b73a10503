/*
 * Opens the rating popup, and picks the link for the current channel when the player agrees to
 * rate.
 */
#include "platform/popups/RateUsController.h"

#include "core/device/ChannelID.h"
#include "core/tools/Tools.h"
#include "engine/data/Settings.h"
#include "engine/host/Device.h"
#include "platform/sdk/WebPages.h"
#include "ui/popups/PopManager.h"

namespace quorin {
namespace {

// Returns the key of a setting, not an address.
std::string_view RatingLinkSetting(ChannelID channel) {
    switch (channel) {
    case ChannelID::C_TapTap:
        return "links.storePage";
    case ChannelID::C_IOS:
        return "links.reviewPage";
    default:
        return "links.community";
    }
}

} // namespace

void RateUsController::OpenRateUsView() {
    PopManager::Instance().Open(PopName::Pop_RateUs);
}

void RateUsController::OpenRateUsWeb() {
    const auto url = App::Get<Settings>().Get<std::string>(RatingLinkSetting(Tools::GetChannelID()));
    // An empty link does not fall back to `links.community`: with `links.reviewPage` empty,
    // `C_IOS` goes directly to `/community`.
    if (url.empty())
        ShowWebPage({}, "/community");
    else
        App::Get<Device>().OpenUrl(url);
}

} // namespace quorin
