#pragma once

namespace quorin {

/// A service that start-up initialises once, right after making it.
class IManager {
public:
    virtual ~IManager() = default;

    virtual void Init() = 0;
};

} // namespace quorin
