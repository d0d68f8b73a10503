#pragma once

#include "engine/base/Format.h"

#include <stdexcept>

namespace quorin {

/// The game did not do what a script or a test expected of it.
class PlayFailure : public std::runtime_error {
public:
    template <class... Args>
    explicit PlayFailure(std::string_view pattern, const Args&... arguments)
        : std::runtime_error(Format(pattern, arguments...)) {}
};

} // namespace quorin
