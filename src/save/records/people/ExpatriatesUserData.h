#pragma once

#include "save/files/BaseUserData.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

struct ExpatriatesUserDataArgs {
    FIELDS(ID, EndStamp)

    std::string ID;
    /// When they are back; 0 until the mission is accepted.
    std::int64_t EndStamp = 0;
};

/// The errands under way, and those that are done. The caller saves after a change.
class ExpatriatesUserData final : public BaseUserData<ExpatriatesUserData> {
public:
    FIELDS(Expatriates, CompleteExpatriates)

    /// Null when the table has no such mission, or it is not under way and `createNew` is off.
    ExpatriatesUserDataArgs* Find(const std::string& id, bool createNew = false);
    /// False unless the mission is due. The id is copied, since it may be that of the item removed.
    bool CompleteMission(std::string id);
    bool IsCompeted(std::string_view id) const;
    std::list<ExpatriatesUserDataArgs>& GetList() { return Expatriates; }

    std::list<ExpatriatesUserDataArgs> Expatriates;
    std::vector<std::string> CompleteExpatriates;
};

} // namespace quorin
