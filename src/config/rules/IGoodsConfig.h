#pragma once

#include "core/enums/GoodsEnums.h"

#include <string>

namespace quorin {

/// Describes anything with a goods id: a bag item, a decoration, a PC game or a staff role.
class IGoodsConfig {
public:
    virtual ~IGoodsConfig() = default;

    virtual GoodsTypeEnum GetConfigGoodsType() const = 0;
    virtual std::string GetGoodsID() const = 0;
    /// A text or a text id: pass it through the text lookup, which leaves texts as they are.
    virtual std::string GetGoodsName() const = 0;
    /// A text or a text id, like the name.
    virtual std::string GetGoodsDescription() const = 0;
    virtual std::string GetIconResName() const = 0;
};

} // namespace quorin
