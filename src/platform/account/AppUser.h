#pragma once

#include <string>

#include "engine/base/NamedEnum.h"
#include "engine/data/Fields.h"

namespace quorin {

/// The numbers are stored with the signed-in user.
NAMED_ENUM(AuthType, None = -1, Guest = 1, WeChat = 2, Apple = 3, Google = 4, Facebook = 5, ThirdParty = 10)
NAMED_ENUM(AuthState, None, Suc, Fail, Authing)

/// Who is playing.
struct AppUser {
    FIELDS(UnionID, LoginType)

    /// Only a provider's account can have a cloud save.
    bool HasAccount() const { return LoginType > AuthType::Guest; }

    /// Names the cloud save: the digest of the provider's identifier, and empty for a guest.
    std::string UnionID;
    AuthType LoginType = AuthType::None;
};

} // namespace quorin
