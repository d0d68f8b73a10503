#pragma once

#include "core/redpoint/RedPointDataArgs.h"
#include "save/files/BaseUserData.h"

#include <vector>

namespace quorin {

/// The red dots that were lit at the last save, which copies them from their manager.
class RedPointUserData final : public BaseUserData<RedPointUserData> {
public:
    FIELDS(RedPoints_)

    std::vector<RedPointDataArgs> RedPoints_;

private:
    void BeforeSave() override;
};

} // namespace quorin
