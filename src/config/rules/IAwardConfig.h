#pragma once

#include <string>

namespace quorin {

/// Goods that the player is given.
class IAwardConfig {
public:
    virtual ~IAwardConfig() = default;

    virtual std::string GetAwardGoodsID() const = 0;
    /// Decimal text.
    virtual std::string GetAwardGoodsCount() const = 0;
};

} // namespace quorin
