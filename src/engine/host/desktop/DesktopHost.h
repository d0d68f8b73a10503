#pragma once

#include <functional>
#include <memory>

namespace quorin {

class Renderer;
class SdlAudioOutput;
class Window;

/// Runs the current `App` in a window: sound, input, pacing and drawing.
class DesktopHost {
public:
    /// Gives the `App` its sound output, and its desktop and the player's language unless it has them.
    explicit DesktopHost(Window& window);

    /// Gives the `App` the desktop and the player's language, which the first scene may ask for, without
    /// touching the display: a game may start on another thread while its window opens.
    static void ProvideDesktop();

    /// Calls `stepFrame` sixty times a second, except while minimised, until the game is to quit, and
    /// `afterDraw`, if given, after each picture that it shows.
    void Run(const std::function<void()>& stepFrame, const std::function<void()>& afterDraw = {});
    /// The same with a renderer made beforehand, such as on another thread while the game started.
    void Run(Renderer& renderer, const std::function<void()>& stepFrame,
             const std::function<void()>& afterDraw);

private:
    Window& m_Window;
    std::shared_ptr<SdlAudioOutput> m_Audio;
};

} // namespace quorin
