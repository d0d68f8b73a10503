#pragma once

struct SDL_RWops;

namespace quorin {

struct FileRegion;

/// Reads a region of a file as if it were the whole file, through a handle of its own, so it may be read on
/// the sound's thread. Null, with SDL's error set, when the file cannot be opened. Close it with
/// `SDL_RWclose`.
SDL_RWops* OpenFileRegion(const FileRegion& region);

} // namespace quorin
