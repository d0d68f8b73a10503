#include "pack/art/AtlasLayout.h"

#include "engine/assets/SpriteRoom.h"

#include <algorithm>
#include <cmath>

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

/// Fills rows from the tallest sprite down, which wastes little with many sprites of like height.
int FillShelves(std::vector<Sprite*>& sprites, int page, int pageWidth) {
    int x = 0;
    int shelfTop = 0;
    int shelfBottom = 0;
    for (Sprite* sprite : sprites) {
        const int width = CellLength(sprite->texels.width);
        const int height = CellLength(sprite->texels.height);
        if (x + width > pageWidth) {
            x = 0;
            shelfTop = shelfBottom;
        }
        if (shelfTop + height > kMaxPageSize) {
            ++page;
            shelfTop = shelfBottom = 0;
        }
        PlaceSprite(*sprite, page, x, shelfTop);
        x += width;
        shelfBottom = std::max(shelfBottom, shelfTop + height);
    }
    return sprites.empty() ? page : page + 1;
}

/// A narrow page packs tighter, but the smallest sprites, which come last, would spill onto a page of
/// their own: the eyes of every character, drawn apart from its body, would cost a draw call each. So
/// whatever fits on one full page goes on one.
int FillPages(std::vector<Sprite*> sprites, int page) {
    std::ranges::sort(sprites, {}, [](const Sprite* sprite) {
        return std::pair(-sprite->texels.height, std::string_view(sprite->name));
    });
    const int pageWidth = ChoosePageWidth(sprites);
    const int next = FillShelves(sprites, page, pageWidth);
    if (next - page <= 1 || pageWidth == kMaxPageSize)
        return next;
    const int widest = FillShelves(sprites, page, kMaxPageSize);
    return widest - page == 1 ? widest : FillShelves(sprites, page, pageWidth);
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
    return FillPages(std::move(shared), page);
}

} // namespace quorin
