/*
 * Makes the storage of a live texture, clear or copied from a bitmap, and hands out the rows that
 * are still to be uploaded.
 */
#include "engine/draw/list/LiveTexture.h"

#include <cstring>
#include <utility>

namespace quorin {

LiveTexture::LiveTexture(int width, int height, Channels channels)
    : m_Width(width), m_Height(height), m_Channels(channels), m_Changed{0, height} {
    if (channels == Channels::Colour)
        m_Texels.resize(IndexOf(0, height));
    else
        m_Coverage.resize(IndexOf(0, height));
}

LiveTexture::LiveTexture(const Bitmap& bitmap, const TexelRect& area) : LiveTexture(area.width, area.height) {
    for (int y = 0; y < m_Height; ++y) {
        const std::size_t first = static_cast<std::size_t>(area.y + y) * bitmap.width + area.x;
        std::memcpy(&m_Texels[IndexOf(0, y)], &bitmap.rgba[first * sizeof(Texel)], m_Width * sizeof(Texel));
    }
}

LiveTexture::Rows LiveTexture::TakeChangedRows() {
    // An inverted range means no changes and lets `Set` widen it by minimum and maximum: writing
    // row 5 next gives 5 to 6.
    return std::exchange(m_Changed, {m_Height, 0});
}

} // namespace quorin
