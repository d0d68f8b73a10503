#include "bench/window/display/WindowWatch.h"

#include "engine/base/Format.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace quorin::window_bench {

namespace {

using Stopwatch = std::chrono::steady_clock;

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Stopwatch::now().time_since_epoch()).count();
}

/// What the window of a program not yet drawn in shows, and what no backdrop is.
bool IsWeave(unsigned long pixel) {
    return pixel == 0 || pixel == 0xffffff;
}

/// Whether the picture holds two colours other than the weave's, looking at every fourth pixel of every
/// fourth row: a logo's first step is larger than that.
bool HoldsContent(XImage& image) {
    constexpr int kStride = 4;
    unsigned long backdrop = 0;
    bool isBackdropSeen = false;
    for (int y = 0; y < image.height; y += kStride)
        for (int x = 0; x < image.width; x += kStride) {
            const unsigned long pixel = XGetPixel(&image, x, y) & 0xffffff;
            if (IsWeave(pixel))
                continue;
            if (isBackdropSeen && pixel != backdrop)
                return true;
            backdrop = pixel;
            isBackdropSeen = true;
        }
    return false;
}

/// The top window whose name begins with `title`, shown, or 0.
::Window FindShown(Display* display, const std::string& title, XWindowAttributes& attributes) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    ::Window found = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned at = 0; at < count && !found; ++at) {
        char* name = nullptr;
        if (!XFetchName(display, children[at], &name))
            continue;
        const bool isOurs = std::string_view(name).starts_with(title);
        XFree(name);
        if (isOurs && XGetWindowAttributes(display, children[at], &attributes) &&
            attributes.map_state == IsViewable)
            found = children[at];
    }
    if (children)
        XFree(children);
    return found;
}

/// The window's whole picture read into memory shared with the display, which costs the display a copy and
/// no more. Read through the connection, a phone-sized window's 2.9 MiB took so long on a busy machine that
/// a picture was seen a median 24 ms after it was shown; read so, 3 ms.
class SharedPicture {
public:
    explicit SharedPicture(Display* display)
        : m_Display(display), m_IsAvailable(XShmQueryExtension(display)) {}
    SharedPicture(const SharedPicture&) = delete;
    SharedPicture& operator=(const SharedPicture&) = delete;
    ~SharedPicture() { Release(); }

    /// The window's picture, or null when it cannot be read so; it lives until the next read.
    XImage* Read(::Window window, const XWindowAttributes& attributes) {
        if (!m_IsAvailable)
            return nullptr;
        if (!m_Image || m_Image->width != attributes.width || m_Image->height != attributes.height) {
            Release();
            m_Image = XShmCreateImage(m_Display, attributes.visual, static_cast<unsigned>(attributes.depth),
                                      ZPixmap, nullptr, &m_Segment, static_cast<unsigned>(attributes.width),
                                      static_cast<unsigned>(attributes.height));
            if (!m_Image)
                return nullptr;
            m_Segment.shmid = shmget(IPC_PRIVATE,
                                     static_cast<std::size_t>(m_Image->bytes_per_line) *
                                         static_cast<std::size_t>(m_Image->height),
                                     IPC_CREAT | 0600);
            m_Segment.shmaddr = m_Image->data = static_cast<char*>(shmat(m_Segment.shmid, nullptr, 0));
            m_Segment.readOnly = False;
            // Marked for removal at once: it goes when both sides have let go of it.
            shmctl(m_Segment.shmid, IPC_RMID, nullptr);
            if (m_Segment.shmaddr == reinterpret_cast<char*>(-1) || !XShmAttach(m_Display, &m_Segment)) {
                m_IsAvailable = false;
                return nullptr;
            }
            m_IsAttached = true;
        }
        if (!XShmGetImage(m_Display, window, m_Image, 0, 0, AllPlanes)) {
            m_IsAvailable = false;
            return nullptr;
        }
        return m_Image;
    }

private:
    void Release() {
        if (m_IsAttached)
            XShmDetach(m_Display, &m_Segment);
        if (m_Image) {
            if (m_Segment.shmaddr && m_Segment.shmaddr != reinterpret_cast<char*>(-1))
                shmdt(m_Segment.shmaddr);
            // Neither the texels nor the segment's record are the image's to free.
            m_Image->data = nullptr;
            m_Image->obdata = nullptr;
            XDestroyImage(m_Image);
        }
        m_Image = nullptr;
        m_IsAttached = false;
        m_Segment = {};
    }

    Display* m_Display;
    bool m_IsAvailable;
    bool m_IsAttached = false;
    XImage* m_Image = nullptr;
    XShmSegmentInfo m_Segment{};
};

FirstPictures WatchOn(Display* display, const std::string& title, bool isContentWanted) {
    FirstPictures seen;
    SharedPicture shared(display);
    const auto deadline = Stopwatch::now() + std::chrono::seconds(30);
    while ((!seen.picture || (isContentWanted && !seen.content)) && Stopwatch::now() < deadline) {
        XWindowAttributes attributes{};
        if (const ::Window window = FindShown(display, title, attributes)) {
            // Until the first picture, its middle pixel alone; then the whole window, which takes longer: the
            // picture is timed halfway through its reading.
            const std::int64_t asked = NowNs();
            XImage* const sharedImage = seen.picture ? shared.Read(window, attributes) : nullptr;
            XImage* image = sharedImage;
            if (!image)
                image = seen.picture ? XGetImage(display, window, 0, 0, attributes.width, attributes.height,
                                                 AllPlanes, ZPixmap)
                                     : XGetImage(display, window, attributes.width / 2, attributes.height / 2,
                                                 1, 1, AllPlanes, ZPixmap);
            if (image) {
                seen.window = window;
                const std::int64_t now = asked + (NowNs() - asked) / 2;
                if (!seen.picture && !IsWeave(XGetPixel(image, 0, 0) & 0xffffff))
                    seen.picture = now;
                else if (seen.picture && HoldsContent(*image))
                    seen.content = now;
                if (image != sharedImage)
                    XDestroyImage(image);
            }
        }
        // The whole window is read no more often than a picture is drawn, to leave the display to the
        // program.
        std::this_thread::sleep_for(std::chrono::microseconds(seen.picture ? 1000 : 500));
    }
    return seen;
}

} // namespace

unsigned long X11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("not an X11 window");
    return info.info.x11.window;
}

FirstPictures WatchFirstPictures(const std::string& title, bool isContentWanted) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    // Windows of other programs come and go while they are looked at.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const FirstPictures seen = WatchOn(display, title, isContentWanted);
    XCloseDisplay(display);
    return seen;
}

std::thread PrintFirstPictures(std::string title, bool isContentWanted, std::atomic<bool>* isDone) {
    return std::thread([title = std::move(title), isContentWanted, isDone] {
        const FirstPictures seen = WatchFirstPictures(title, isContentWanted);
        if (isDone)
            *isDone = true;
        if (seen.picture)
            std::cout << Format("first_picture_ns {}\n", seen.picture) << std::flush;
        if (seen.content)
            std::cout << Format("first_content_ns {}\n", seen.content) << std::flush;
    });
}

} // namespace quorin::window_bench
