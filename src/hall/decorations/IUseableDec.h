#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <string>

namespace quorin {

class IDecUser;
class INavCharacterBridge;
class Node;

/// Something that characters use: the counter, a PC seat, a device of the VIP room.
class IUseableDec {
public:
    virtual ~IUseableDec() = default;

    /// Takes the user over, from walking him there onwards.
    virtual void UseDec(Ref<IDecUser> user, Callback<bool> useResult) = 0;
    /// Whether a new user could start now.
    virtual bool GetIsUseableSiteNow() const = 0;
    virtual Node& GetDecNode() const = 0;
};

/// A character who uses decorations. `Ref<IDecUser>::Cast(this)` makes a reference to one.
class IDecUser {
public:
    virtual ~IDecUser() = default;

    virtual INavCharacterBridge& GetNav() = 0;
    virtual void PlayAnim(const std::string& animStateName) = 0;
    virtual Node& GetTransform() const = 0;
    virtual void BeforeStartUseDec(Ref<IUseableDec> dec) = 0;
    virtual void AfterUseDec(Ref<IUseableDec> dec) = 0;
    virtual Ref<IUseableDec> GetUsingDec() const = 0;
};

} // namespace quorin
