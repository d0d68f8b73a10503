/*
 * Decodes PNG or JPEG bytes with SDL_image, brings them to one pixel format and copies them into a
 * tightly packed bitmap, with the colours multiplied by alpha on the way. A failure at any step
 * gives nothing.
 */
#include "engine/host/render/PictureFile.h"

#include "engine/host/render/SdlHandle.h"

#include <SDL_image.h>

namespace quorin {

std::optional<Bitmap> DecodePictureFile(std::string_view bytes) {
    constexpr int kBytesPerPixel = 4;
    // The stream reads from `bytes` without copying, so they must stay valid until decoding ends,
    // which is within this function.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return std::nullopt;
    // Whatever is not a PNG is tried as a JPEG, and other bytes fail there with null. These
    // loaders leave the stream open, so it is closed here whether or not they succeed.
    const SdlHandle<SDL_Surface> file(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    if (!file || file->w > kMaxPageSize || file->h > kMaxPageSize)
        return std::nullopt;

    // In this format the bytes lie as R, G, B, A on every platform, so alpha is at index 3 below.
    // A JPEG, which has no alpha, becomes opaque.
    const SdlHandle<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return std::nullopt;
    Bitmap picture{rgba->w, rgba->h, {}};
    picture.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * kBytesPerPixel);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface's rows may be padded, so the source steps by `pitch` and the packed target by
        // its width.
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        std::uint8_t* to = picture.rgba.data() + std::ptrdiff_t{y} * rgba->w * kBytesPerPixel;
        for (int x = 0; x < rgba->w; ++x, from += kBytesPerPixel, to += kBytesPerPixel) {
            const std::uint8_t alpha = to[3] = from[3];
            // Rounds down, so no colour exceeds its alpha: 200 at alpha 128 becomes 100. Alpha 255
            // leaves the colour as it is and alpha 0 makes it black.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>(from[channel] * alpha / UINT8_MAX);
        }
    }
    return picture;
}

} // namespace quorin
