#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// What a native method returned, as text. A method without a result gives the empty text.
struct NativeResult {
    std::string text;

    static NativeResult Of(bool answer) { return {answer ? "true" : "false"}; }
    bool IsTrue() const { return text == "true"; }
};

using NativeArguments = std::vector<std::string>;

/// Calls into the phone's side of the app by class and method name. It is bound in `App`; answers
/// that come later arrive through `NativeMessages`. A native exception surfaces as a `std::exception`.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    virtual NativeResult Call(std::string_view className, std::string_view method,
                              const NativeArguments& arguments) = 0;
};

/// Calls through the bound bridge. Without one, nothing happens and the result is empty.
NativeResult CallNative(std::string_view className, std::string_view method,
                        const NativeArguments& arguments = {});

} // namespace quorin
