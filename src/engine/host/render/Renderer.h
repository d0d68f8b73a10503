#pragma once

#include <filesystem>
#include <memory>

struct SDL_Window;

namespace quorin {

struct Bitmap;

/// Shows the scene of the current `App` in a window, which must outlive it.
class Renderer {
public:
    /// Throws when nothing can draw to the window.
    explicit Renderer(SDL_Window* window, bool waitsForDisplay = true);
    ~Renderer();

    /// Draws one frame at the window's real pixel density, centred in the shape of the `Screen`.
    void Draw();

    /// Draws the scene off screen at any size.
    Bitmap Capture(int width, int height);
    /// Writes `Capture` as a PNG file; throws when that fails.
    void SaveScreenshot(const std::filesystem::path& file, int width, int height);

private:
    struct Device;
    std::unique_ptr<Device> m_Device;
};

} // namespace quorin
