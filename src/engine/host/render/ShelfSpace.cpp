#include "engine/host/render/ShelfSpace.h"

namespace quorin {
namespace {

/// How much taller than a rectangle a row may be and still take it: art of many heights would otherwise
/// open a row for nearly every sprite.
constexpr int kSpareThirds = 1;
constexpr int kSpareTexels = 8;

bool Suits(int rowHeight, int height) {
    return rowHeight >= height && 3 * (rowHeight - kSpareTexels) <= (3 + kSpareThirds) * height;
}

} // namespace

std::optional<ShelfSpace::Corner> ShelfSpace::Take(int width, int height) {
    if (width <= 0 || height <= 0 || width > m_Width || height > m_Height)
        return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : m_Shelves)
        if (Suits(shelf.height, height) && shelf.used + width <= m_Width &&
            (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        const int top = m_Shelves.empty() ? 0 : m_Shelves.back().top + m_Shelves.back().height;
        if (top + height > m_Height)
            return std::nullopt;
        best = &m_Shelves.emplace_back(Shelf{top, height, 0});
    }
    const Corner corner{best->used, best->top};
    best->used += width;
    return corner;
}

} // namespace quorin
