#pragma once

#include <optional>
#include <string>

namespace quorin {

/// A port to the store's service that delivers the asset packs of an app bundle.
class AssetPackDelivery {
public:
    struct Answer {
        /// Where the pack's bundle files are.
        std::string folder;
        /// The store's error code; empty on success.
        std::string error;
    };

    virtual ~AssetPackDelivery() = default;

    /// The first call asks for the pack. Call it once a frame until it answers.
    virtual std::optional<Answer> Poll(const std::string& packName) = 0;
};

} // namespace quorin
