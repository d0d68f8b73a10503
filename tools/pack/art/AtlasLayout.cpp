#include "pack/art/AtlasLayout.h"

#include "engine/assets/SpriteRoom.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quorin {

namespace {

/// From this many texels a sprite counts as a backdrop: about 320 x 320 reference pixels.
constexpr int kBackdropArea = 400'000;

/// The room for a sprite's side with its gutters, in steps that keep mipmaps aligned.
int CellLength(int texels) {
    return SpriteRoom(texels);
}

void PlaceSprite(Sprite& sprite, int page, int cellX, int cellY) {
    sprite.page = page;
    sprite.texels.x = cellX + kSpriteGutter;
    sprite.texels.y = cellY + kSpriteGutter;
}

/// About that of a square which holds them all.
int ChoosePageWidth(const std::vector<Sprite*>& sprites) {
    double area = 0;
    int widest = 0;
    for (const Sprite* sprite : sprites) {
        area += CellLength(sprite->texels.width) * CellLength(sprite->texels.height);
        widest = std::max(widest, CellLength(sprite->texels.width));
    }
    constexpr double kSlack = 1.15;
    return std::clamp(static_cast<int>(std::sqrt(area) * kSlack), widest, kMaxPageSize);
}

/// The filled part of a page seen from below: runs of columns, left to right, each filled down to a line.
/// A sprite goes where its bottom ends highest, so one tall sprite leaves the room beside it to the rest.
class Skyline {
public:
    explicit Skyline(int width) : m_Runs{{0, width, 0}} {}

    struct Spot {
        int x = 0;
        int y = 0;
    };

    std::optional<Spot> Find(int width, int height) const {
        std::optional<Spot> best;
        for (std::size_t first = 0; first < m_Runs.size(); ++first) {
            const int x = m_Runs[first].x;
            int y = 0;
            int covered = 0;
            for (std::size_t run = first; run < m_Runs.size() && covered < width; ++run) {
                y = std::max(y, m_Runs[run].top);
                covered = m_Runs[run].x + m_Runs[run].width - x;
            }
            if (covered < width || y + height > kMaxPageSize)
                continue;
            if (!best || y + height < best->y + height)
                best = Spot{x, y};
        }
        return best;
    }

    void Fill(Spot spot, int width, int height) {
        const int right = spot.x + width;
        std::vector<Run> runs;
        for (const Run& run : m_Runs) {
            const int runRight = run.x + run.width;
            if (runRight <= spot.x || run.x >= right) {
                runs.push_back(run);
                continue;
            }
            if (run.x < spot.x)
                runs.push_back({run.x, spot.x - run.x, run.top});
            if (run.x <= spot.x)
                runs.push_back({spot.x, width, spot.y + height});
            if (runRight > right)
                runs.push_back({right, runRight - right, run.top});
        }
        m_Runs.clear();
        for (const Run& run : runs) {
            if (!m_Runs.empty() && m_Runs.back().top == run.top)
                m_Runs.back().width += run.width;
            else
                m_Runs.push_back(run);
        }
    }

private:
    struct Run {
        int x = 0;
        int width = 0;
        int top = 0;
    };

    std::vector<Run> m_Runs;
};

/// Takes the sprites from the tallest down, each onto the first page that has room for it, so that the
/// small ones that come last fill the gaps of the earlier pages.
int FillPages(const std::vector<Sprite*>& sprites, int firstPage, int pageWidth) {
    std::vector<Skyline> pages;
    for (Sprite* sprite : sprites) {
        const int width = CellLength(sprite->texels.width);
        const int height = CellLength(sprite->texels.height);
        std::size_t page = 0;
        std::optional<Skyline::Spot> spot;
        for (; page < pages.size() && !spot; ++page)
            spot = pages[page].Find(width, height);
        if (!spot) {
            pages.emplace_back(std::max(pageWidth, width));
            page = pages.size();
            spot = pages.back().Find(width, height);
        }
        pages[page - 1].Fill(*spot, width, height);
        PlaceSprite(*sprite, firstPage + static_cast<int>(page) - 1, spot->x, spot->y);
    }
    return firstPage + static_cast<int>(pages.size());
}

/// A narrow page packs tighter, but what spills from it goes onto a page apart, which costs a draw call
/// wherever its sprites are drawn among the others: the parts of one character would. So whatever fits on
/// one full page goes on one.
int FillSharedPages(std::vector<Sprite*> sprites, int page) {
    std::ranges::sort(sprites, {}, [](const Sprite* sprite) {
        return std::pair(-sprite->texels.height, std::string_view(sprite->name));
    });
    const int pageWidth = ChoosePageWidth(sprites);
    const int next = FillPages(sprites, page, pageWidth);
    if (next - page <= 1 || pageWidth == kMaxPageSize)
        return next;
    const int widest = FillPages(sprites, page, kMaxPageSize);
    return widest - page == 1 ? widest : FillPages(sprites, page, pageWidth);
}

} // namespace

int LayOutAtlas(const std::vector<Sprite*>& sprites, int firstPage) {
    int page = firstPage;
    std::vector<Sprite*> shared;
    for (Sprite* sprite : sprites) {
        if (sprite->texels.width * sprite->texels.height >= kBackdropArea) {
            PlaceSprite(*sprite, page++, 0, 0);
        } else {
            shared.push_back(sprite);
        }
    }
    return FillSharedPages(std::move(shared), page);
}

} // namespace quorin
