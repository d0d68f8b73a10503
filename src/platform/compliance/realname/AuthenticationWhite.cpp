/*
 * Checks an entered identity against a list of testers, taken from the settings if they hold one,
 * else from the resources, else empty.
 */
#include "platform/compliance/realname/AuthenticationWhite.h"

#include <algorithm>

#include "core/text/Strings.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"
#include "platform/sdk/SdkAsset.h"

namespace quorin {
namespace {

/// A review build may list its testers in the settings instead.
struct LoadedWhiteList {
    // The inner load is an argument, so the resource is read even when the settings replace it.
    AuthenticationWhite list = App::Get<Settings>().Get(
        "realNameTesters",
        SdkAsset::Load<AuthenticationWhite>("Cfg/AuthenticationWhiteList").value_or(AuthenticationWhite()));
};

bool SameIdNumber(std::string_view listed, std::string_view entered) {
    return ToLower(listed) == ToLower(entered);
}

} // namespace

const AuthenticationWhite& AuthenticationWhite::Load() {
    return App::Get<LoadedWhiteList>().list;
}

bool AuthenticationWhite::CheckIsInWhiteList(std::string_view idNumber, std::string_view name) const {
    // An empty number matches nobody, not even a listed item whose own number is blank. The name
    // must match exactly, case included.
    return !idNumber.empty() && std::ranges::any_of(authenticationWhiteList, [&](const auto& item) {
        return item.name == name && SameIdNumber(item.idNumber, idNumber);
    });
}

} // namespace quorin
