#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"

namespace quorin {

struct AuthenticationWhiteListItem {
    FIELDS(name, idNumber)

    std::string name;
    std::string idNumber;
};

/// Testers whom the minors' rule lets through at any hour. The shipped list is empty: a build for a
/// publisher's review fills it, so that its testers can play on their own identities.
struct AuthenticationWhite {
    FIELDS(authenticationWhiteList)

    /// The list in the resources, read once; an empty one without it.
    static const AuthenticationWhite& Load();

    /// Both must match. The ID number's check letter may be written in either case.
    bool CheckIsInWhiteList(std::string_view idNumber, std::string_view name) const;

    std::vector<AuthenticationWhiteListItem> authenticationWhiteList;
};

} // namespace quorin
