#pragma once

#include <string_view>

namespace quorin {

/// Why the newest state of a record is not on disk. What a player can do about it differs, so the game
/// tells them apart.
enum class SaveFault {
    None,
    /// The device has no room left.
    NoSpace,
    /// The save folder or one of its files cannot be written.
    Unwritable,
    /// A record holds a value that its file cannot.
    Unencodable,
};

/// The text that tells the player, as an id for the text lookup; empty for `None`.
constexpr std::string_view SaveFaultText(SaveFault fault) {
    switch (fault) {
    case SaveFault::None:
        return {};
    case SaveFault::NoSpace:
        return "Save_Fault_NoSpace";
    case SaveFault::Unwritable:
        return "Save_Fault_Unwritable";
    case SaveFault::Unencodable:
        return "Save_Fault_Unencodable";
    }
    return {};
}

} // namespace quorin
