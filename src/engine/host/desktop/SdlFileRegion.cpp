/*
 * Presents one byte range of a file as an SDL_RWops of its own. `OpenFileRegion` opens the file
 * afresh and hangs a `Region` on the ops, where the callbacks find it again. Seeking only changes
 * the position kept there; the file's own handle is moved by the next read, if it stands
 * elsewhere. Closing lets go of the file, the `Region` and the ops together.
 */
#include "engine/host/desktop/SdlFileRegion.h"

#include <algorithm>

#include <SDL.h>

#include "engine/assets/Assets.h"

namespace quorin {
namespace {

struct Region {
    SDL_RWops* file = nullptr;
    Sint64 start = 0;
    Sint64 size = 0;
    // Counted from `start`, as `fileAt` is, and kept within 0 and `size`.
    Sint64 at = 0;
    /// Where the file's own handle stands, so that reading on does not seek; -1 when unknown.
    Sint64 fileAt = -1;
};

Region& RegionOf(SDL_RWops* ops) {
    return *static_cast<Region*>(ops->hidden.unknown.data1);
}

Sint64 SDLCALL RegionSize(SDL_RWops* ops) {
    return RegionOf(ops).size;
}

Sint64 SDLCALL RegionSeek(SDL_RWops* ops, Sint64 offset, int whence) {
    Region& region = RegionOf(ops);
    if (whence != RW_SEEK_SET && whence != RW_SEEK_CUR && whence != RW_SEEK_END) {
        return SDL_SetError("Unknown seek");
    }
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? region.at : region.size;
    const Sint64 to = from + offset;
    if (to < 0 || to > region.size) {
        return SDL_SetError("Seek outside the sound");
    }
    region.at = to;
    return to;
}

size_t SDLCALL RegionRead(SDL_RWops* ops, void* into, size_t size, size_t count) {
    Region& region = RegionOf(ops);
    if (size == 0 || region.at >= region.size) {
        return 0;
    }
    const auto left = static_cast<size_t>(region.size - region.at);
    // Only whole items are asked for: with 10 bytes left and items of 4, at most 2 are read.
    count = std::min(count, left / size);
    if (count == 0) {
        return 0;
    }
    // The first read finds `fileAt` at -1 and so seeks to `start`. With `start` 1000 and `at` 200,
    // the handle goes to 1200.
    if (region.fileAt != region.at && SDL_RWseek(region.file, region.start + region.at, RW_SEEK_SET) < 0) {
        region.fileAt = -1;
        return 0;
    }
    const size_t bytes = SDL_RWread(region.file, into, 1, size * count);
    region.at += static_cast<Sint64>(bytes);
    region.fileAt = region.at;
    return bytes / size;
}

size_t SDLCALL RegionWrite(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("A sound is only read");
    return 0;
}

int SDLCALL RegionClose(SDL_RWops* ops) {
    Region* region = &RegionOf(ops);
    const int closed = SDL_RWclose(region->file);
    delete region;
    SDL_FreeRW(ops);
    return closed;
}

} // namespace

SDL_RWops* OpenFileRegion(const FileRegion& region) {
    SDL_RWops* file = SDL_RWFromFile(region.file.c_str(), "rb");
    if (!file) {
        return nullptr;
    }
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) {
        // No ops owns the handle yet, so it is closed here.
        SDL_RWclose(file);
        return nullptr;
    }
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->size = RegionSize;
    ops->seek = RegionSeek;
    ops->read = RegionRead;
    ops->write = RegionWrite;
    ops->close = RegionClose;
    ops->hidden.unknown.data1 = new Region{
        .file = file, .start = static_cast<Sint64>(region.offset), .size = static_cast<Sint64>(region.size)};
    return ops;
}

} // namespace quorin
