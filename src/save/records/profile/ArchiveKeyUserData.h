#pragma once

#include "save/files/BaseUserData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quorin {

/// A set of keys, in the order in which they were added.
class ArchiveKeyUserData final : public BaseUserData<ArchiveKeyUserData> {
public:
    FIELDS(archiveKey)

    void SetKey(const std::string& key) {
        if (std::ranges::find(archiveKey, key) != archiveKey.end())
            return;
        archiveKey.push_back(key);
        SaveData();
    }

    std::vector<std::string> archiveKey;
};

} // namespace quorin
