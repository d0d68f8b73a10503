#pragma once

#include <string>

namespace quorin {

/// Goods that the player pays.
class IConsumeConfig {
public:
    virtual ~IConsumeConfig() = default;

    virtual std::string GetConsumeGoodsID() const = 0;
    /// Decimal text.
    virtual std::string GetConsumeGoodsCount() const = 0;
};

} // namespace quorin
