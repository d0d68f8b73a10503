#pragma once

#include "save/files/BaseUserData.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace quorin {

struct PopupEventUserDataArgs {
    FIELDS(ID, Current, Max)

    bool IsComplete() const { return Current >= Max; }

    std::string ID;
    std::int64_t Current = 0;
    std::int64_t Max = 0;
};

/// The progress towards each poster event.
class PopupEventUserData final : public BaseUserData<PopupEventUserData> {
public:
    FIELDS(Progress)

    /// Appends and saves, without looking for the id first.
    PopupEventUserDataArgs& Add(std::string id, std::int64_t max);
    PopupEventUserDataArgs* Find(std::string_view id);

    std::deque<PopupEventUserDataArgs> Progress;
};

} // namespace quorin
