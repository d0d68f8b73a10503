#include "engine/draw/list/LiveTexture.h"

#include <cstring>
#include <utility>

namespace quorin {

LiveTexture::LiveTexture(int width, int height)
    : m_Width(width), m_Height(height), m_Texels(IndexOf(0, height)), m_Changed{0, height} {}

LiveTexture::LiveTexture(const Bitmap& bitmap, const TexelRect& area) : LiveTexture(area.width, area.height) {
    for (int y = 0; y < m_Height; ++y) {
        const std::size_t first = static_cast<std::size_t>(area.y + y) * bitmap.width + area.x;
        std::memcpy(&m_Texels[IndexOf(0, y)], &bitmap.rgba[first * sizeof(Texel)], m_Width * sizeof(Texel));
    }
}

LiveTexture::Rows LiveTexture::TakeChangedRows() {
    return std::exchange(m_Changed, {m_Height, 0});
}

} // namespace quorin
