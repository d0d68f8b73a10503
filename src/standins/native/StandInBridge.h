#pragma once

#include "core/native/NativeBridge.h"

#include <functional>
#include <map>
#include <utility>

namespace quorin {

/// The native side, played by the stand-ins that define its methods. A method that nobody has defined
/// does nothing and answers the empty text, which also reads as "no".
class StandInBridge final : public NativeBridge {
public:
    using Method = std::function<NativeResult(const NativeArguments&)>;

    /// Replaces an earlier definition, which is how a test makes one method fail.
    void Define(std::string_view className, std::string_view method, Method body);
    /// A method without a result.
    void DefineAction(std::string_view className, std::string_view method,
                      std::function<void(const NativeArguments&)> action);
    /// A method that always gives the same result.
    void DefineAnswer(std::string_view className, std::string_view method, NativeResult answer);

    NativeResult Call(std::string_view className, std::string_view method,
                      const NativeArguments& arguments) override;

private:
    using Signature = std::pair<std::string, std::string>;

    std::map<Signature, Method> m_Methods;
};

} // namespace quorin
