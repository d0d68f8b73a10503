#pragma once

#include <optional>
#include <vector>

namespace quorin {

/// The room on one texture, handed out in rectangles that come one at a time and stay until the texture
/// goes: rows from the top, each as tall as its first rectangle, filled from the left.
class ShelfSpace {
public:
    struct Corner {
        int x = 0;
        int y = 0;
    };

    ShelfSpace(int width, int height) : m_Width(width), m_Height(height) {}

    /// The top left corner of a rectangle of the size, or nothing when there is no room for it. A
    /// rectangle goes on the least tall row with room that is not much taller than it, else on a new row.
    std::optional<Corner> Take(int width, int height);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    int m_Width;
    int m_Height;
    std::vector<Shelf> m_Shelves;
};

} // namespace quorin
