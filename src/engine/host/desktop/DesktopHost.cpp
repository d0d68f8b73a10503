#include "engine/host/desktop/DesktopHost.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <SDL.h>

#include "engine/animation/Animator.h"
#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/draw/Screen.h"
#include "engine/draw/ScreenPicture.h"
#include "engine/host/Device.h"
#include "engine/host/DrawPacer.h"
#include "engine/host/FramePacer.h"
#include "engine/host/desktop/EventPump.h"
#include "engine/host/desktop/SdlAudioOutput.h"
#include "engine/host/desktop/Window.h"
#include "engine/host/render/Renderer.h"

namespace quorin {
namespace {

class SdlDesktop : public Desktop {
public:
    /// SDL hands the address to the system's opener as one argument; no shell reads it.
    void OpenWebPage(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) {
            LogWarning("Cannot open {}: {}", url, SDL_GetError());
        }
    }
    void CopyText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void KeepScreenAwake() override { SDL_DisableScreenSaver(); }
};

/// Draws the screen once more, off the window, at its own size.
class RendererPicture : public ScreenPicture {
public:
    explicit RendererPicture(Renderer& renderer) : m_Renderer(renderer) {}

    void Save(const std::filesystem::path& file) override {
        const glm::ivec2 size = App::Get<Screen>().GetSize();
        m_Renderer.SaveScreenshot(file, size.x, size.y);
    }

private:
    Renderer& m_Renderer;
};

/// The renderer lives only as long as the window is run, and the game may still be asked for a picture
/// as it quits.
struct PictureBinding {
    explicit PictureBinding(Renderer& renderer) {
        App::Provide<ScreenPicture>(std::make_shared<RendererPicture>(renderer));
    }
    PictureBinding(const PictureBinding&) = delete;
    PictureBinding& operator=(const PictureBinding&) = delete;
    ~PictureBinding() { App::Remove<ScreenPicture>(); }
};

SystemLanguage PlayerLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) {
            return LanguageOfLocale(locale);
        }
    }
    return SystemLanguage::Other;
}

} // namespace

DesktopHost::DesktopHost(Window& window) : m_Window(window), m_Audio(std::make_shared<SdlAudioOutput>()) {
    // A server that hangs up must fail one request, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    App::Provide<AudioOutput>(m_Audio);
    if (!App::Find<Desktop>())
        ProvideDesktop();
}

void DesktopHost::ProvideDesktop() {
    App::Provide<Desktop>(std::make_shared<SdlDesktop>());
    App::Get<Device>().SetLanguage(PlayerLanguage());
}

void DesktopHost::Run(const std::function<void()>& stepFrame, const std::function<void()>& afterDraw) {
    Renderer renderer(m_Window.Handle(), /*waitsForDisplay=*/false);
    Run(renderer, stepFrame, afterDraw);
}

void DesktopHost::Run(Renderer& renderer, const std::function<void()>& stepFrame,
                      const std::function<void()>& afterDraw) {
    using std::chrono::steady_clock;

    const PictureBinding picture(renderer);
    EventPump events(m_Window);
    m_Window.Show();
    // Shown again, the backdrop would cost the display a whole picture before the first scene's: the
    // window mostly shows it from its opening. Either way it counts as the first picture shown.
    if (!m_Window.IsBackdropShown())
        renderer.ShowBackdrop();
    if (afterDraw)
        afterDraw();

    Device& device = App::Get<Device>();
    FramePacer pacer(steady_clock::now());
    DrawPacer draws;
    // An unseen wake runs more frames than a seen one; the first wake back in sight still owes them.
    int mostFrames = FramePacer::kMaxCatchUp;
    for (events.Poll(); !device.IsQuitRequested(); events.Poll()) {
        device.SetInSight(!events.IsOutOfSight());
        draws.SetFocused(events.IsFocused());
        if (device.IsPaused()) {
            m_Audio->SetPaused(true);
            while (device.IsPaused() && !device.IsQuitRequested()) {
                events.Wait();
            }
            m_Audio->SetPaused(device.IsPaused());
            pacer = FramePacer(steady_clock::now());
            renderer.Refresh();
            continue;
        }
        // Only the last of the frames run now can be seen, and only if the picture is looked at: the others
        // advance the animation without posing it. A frame early, so that a look that falls due while the
        // frames run finds its poses struck.
        const auto start = steady_clock::now();
        const bool isLookedAt =
            !events.IsOutOfSight() && draws.IsWorthLooking(start + FramePacer::kFrame, events.LastInput());
        for (int due = pacer.TakeDueFrames(start, mostFrames); due > 0; --due) {
            Animator::SetPosesDrawn(isLookedAt && due == 1);
            stepFrame();
        }
        Animator::SetPosesDrawn(true);
        // Uncovered, the window is sent the picture kept for it: drawing it all again would cost a whole
        // picture's work twice, and the driver a few MiB more at its peak (docs/MEASURES.md).
        switch (events.TakeExposure(steady_clock::now())) {
        case EventPump::Exposure::Pixels:
            renderer.ShowAgain();
            break;
        case EventPump::Exposure::Picture:
            renderer.Refresh();
            break;
        case EventPump::Exposure::None:
            break;
        }
        // Out of sight, the game plays on but draws nothing.
        if (!events.IsOutOfSight() && draws.IsWorthLooking(steady_clock::now(), events.LastInput())) {
            const Renderer::Change change =
                renderer.Prepare(DrawPacer::IsPlayed(steady_clock::now(), events.LastInput()));
            const auto now = steady_clock::now();
            if (change.isAny && draws.IsDue(now, events.LastInput(), change.share)) {
                renderer.Show();
                draws.Shown(now, change.share);
                if (afterDraw)
                    afterDraw();
            }
        }
        // Unseen, nobody can tap the window either: the game's frames are run many at a time, and the
        // window's coming back into sight, which is an event, ends the sleep at once.
        if (events.IsOutOfSight()) {
            mostFrames = FramePacer::kUnseenCatchUp;
            events.WaitUntil(pacer.NextWake(FramePacer::kUnseenWakesPerSecond, mostFrames));
        } else {
            const auto nextFrame = pacer.NextWake(device.TargetFrameRate());
            const auto nextLook = draws.NextLook(steady_clock::now(), events.LastInput());
            if (nextLook > nextFrame) {
                // Idle, nothing is painted before the next look: the frames until then run together at
                // it, and a press or a move ends the wait at once. Each wake costs a switch and caches
                // filled again, more than the frames themselves. A wake that comes late, as on a busy
                // machine, may make up as much as one at every frame could.
                const int framesPerLook = FramePacer::kFramesPerSecond / draws.IdleDrawsPerSecond();
                mostFrames = framesPerLook + FramePacer::kMaxCatchUp - 1;
                events.WaitUntil(pacer.FrameAtOrAfter(nextLook, framesPerLook));
            } else {
                mostFrames = FramePacer::kMaxCatchUp;
                std::this_thread::sleep_until(nextFrame);
            }
        }
    }
}

} // namespace quorin
