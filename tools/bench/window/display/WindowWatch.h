#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

struct SDL_Window;

namespace quorin::window_bench {

// What the display shows of a window, read through X11 in a unit of its own: its names would clash with the
// game's.

unsigned long X11Window(SDL_Window* window);

/// When a window first showed a picture and first showed more than one colour, on the steady clock in ns;
/// 0 for what was not seen.
struct FirstPictures {
    std::int64_t picture = 0;
    std::int64_t content = 0;
    /// The window that showed them.
    unsigned long window = 0;
};

/// Looks for a top window whose name begins with `title` until it shows a picture: until a program draws in
/// it, a new window shows what was there before, which on a bare display is its black and white weave. The
/// first picture is any colour in the middle; with `isContentWanted`, it then waits for the first picture
/// with content, one that holds more than the window's backdrop colour. Gives up after 30 seconds.
FirstPictures WatchFirstPictures(const std::string& title, bool isContentWanted);

/// The same on a thread of its own, printing `first_picture_ns` and `first_content_ns` lines once it is done,
/// and then setting `isDone`.
std::thread PrintFirstPictures(std::string title, bool isContentWanted, std::atomic<bool>* isDone = nullptr);

} // namespace quorin::window_bench
