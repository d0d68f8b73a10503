#pragma once

#include <string>

namespace quorin {

/// Something that stands for one row of a table, and is told which.
class ISetData {
public:
    virtual ~ISetData() = default;
    virtual void SetID(const std::string& targetID) = 0;
};

} // namespace quorin
