#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

struct SDL_Window;

namespace quorin {

struct Bitmap;

/// Shows the scene of the current `App` in a window, which must outlive it.
///
/// The picture is kept between frames, and only what changed is drawn again: the rasteriser's time, on a
/// software driver nearly all of a frame's, then goes to those pixels alone.
class Renderer {
public:
    /// What a new picture would change of the one shown.
    struct Change {
        bool isAny = false;
        /// Of the picture's pixels, from 0 to 1.
        float share = 0;
    };

    /// Throws when nothing can draw to the window.
    explicit Renderer(SDL_Window* window, bool waitsForDisplay = true);
    ~Renderer();

    /// Fills the window with the colour behind the picture, which costs the driver next to nothing: the
    /// window has something to show while the first scene's art is still being read.
    void ShowBackdrop();
    /// Paints the scene at the window's real pixel density, centred in the shape of the `Screen`, and
    /// finds what it changes. While the player acts (`isPlayed`), every shape is drawn exactly where it
    /// is; idle, a slow creep is drawn in whole pixels (`PictureChange::kSlightMove`).
    Change Prepare(bool isPlayed = false);
    /// Shows what `Prepare` painted, drawing only what changed.
    void Show();
    /// Both in one, and shows even a picture that has not changed.
    void Draw();
    /// The next `Show` sends the kept picture to the window whole, as after the window was uncovered, and
    /// draws only what changed into it: what covered the window took its pixels, not the picture.
    void ShowAgain();
    /// The next `Show` draws the whole picture again, as after the window was resized.
    void Refresh();
    /// The picture kept between frames, as last shown; empty before the second.
    Bitmap ReadShown();

    /// Draws the scene off screen at any size.
    Bitmap Capture(int width, int height);
    /// Writes `Capture` as a PNG file; throws when that fails.
    void SaveScreenshot(const std::filesystem::path& file, int width, int height);
    /// The texels that the graphics driver holds of the art drawn, all levels of mipmaps counted.
    std::int64_t CountArtTexels() const;
    /// The bytes that those texels take.
    std::int64_t CountArtBytes() const;
    /// The most runs of triangles that have waited at once for the driver to draw them.
    int CountMostQueuedRuns() const;
    /// Art that no picture has drawn for a few seconds of the time read from `clock`, the steady clock
    /// until then, is let go: a test holds it still or steps it, so that what is held does not hang on how
    /// fast the machine draws.
    void SetClock(std::function<std::chrono::steady_clock::time_point()> clock);
    /// Whether art may be held compressed where the driver can (by default), or four bytes a texel as where
    /// it cannot.
    void SetCompressingArt(bool compresses);

private:
    struct Device;
    std::unique_ptr<Device> m_Device;
};

} // namespace quorin
