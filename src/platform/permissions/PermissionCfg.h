/*
 * Maps a system permission's name to the item that explains it to the player, where several names
 * may share one item.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace quorin {

/// System permissions that are explained to the player as one.
struct PermissionItem {
    FIELDS(permission, name, des, icon)

    std::vector<std::string> permission;
    /// Text ids.
    std::string name;
    std::string des;
    std::string icon;
};

struct PermissionCfg {
    FIELDS(permissionItems)

    const PermissionItem* Find(const std::string& key) const {
        const auto item = std::ranges::find_if(permissionItems, [&key](const PermissionItem& candidate) {
            return std::ranges::count(candidate.permission, key) > 0;
        });
        // Points into `permissionItems`, so it holds only until that vector is changed or
        // destroyed. Equal pointers mean that two names share an item.
        return item == permissionItems.end() ? nullptr : &*item;
    }

    std::vector<PermissionItem> permissionItems;
};

} // namespace quorin
