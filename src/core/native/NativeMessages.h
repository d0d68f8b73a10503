#pragma once

#include "engine/base/Callback.h"

#include <map>
#include <string>
#include <utility>

namespace quorin {

/// How the native side answers: it names an object and one of its methods, and passes one text.
/// Reach it with `App::Get<NativeMessages>()`.
class NativeMessages {
public:
    using Receiver = Callback<const std::string&>;

    /// Replaces an earlier receiver of that method.
    void Listen(std::string object, std::string method, Receiver receiver);

    /// Delivers on a later frame, in the order of posting. A message that nobody listens to is lost.
    void Post(std::string object, std::string method, std::string text = {});

private:
    using Address = std::pair<std::string, std::string>;

    void Deliver(const Address& address, const std::string& text) const;

    std::map<Address, Receiver> m_Receivers;
};

} // namespace quorin
