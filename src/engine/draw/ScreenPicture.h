#pragma once

#include <filesystem>

namespace quorin {

/// Takes a picture of the screen as the player sees it. Whatever draws the game binds it with
/// `App::Provide`; a game that nobody draws has none.
class ScreenPicture {
public:
    virtual ~ScreenPicture() = default;

    /// Writes a PNG file; throws when that fails.
    virtual void Save(const std::filesystem::path& file) = 0;
};

} // namespace quorin
