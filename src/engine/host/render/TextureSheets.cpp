#include "engine/host/render/TextureCache.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/assets/Assets.h"
#include "engine/assets/SpriteRoom.h"
#include "engine/base/App.h"
#include "engine/host/render/Mipmap.h"
#include "engine/host/render/SheetBlocks.h"
#include "engine/host/render/TextureCacheLimits.h"

namespace quorin {

using texture_cache::kDeepestMipmap;
using texture_cache::kSheetTexels;
using texture_cache::kTexelBytes;

namespace {

/// Clear texels around a shrunk sprite's room: its filter would otherwise reach the next room.
constexpr int kShrinkMargin = 1;
/// A shared sheet's sides are a multiple of this many of its texels, and at least the next: room for the
/// few sprites that pictures bring after a scene's art, without a sheet for each.
constexpr int kSheetStep = 64;
constexpr int kLeastSheetTexels = 256;
/// Texels added to a sheet's side that would be a power of two: the least that keeps its levels halving
/// evenly.
constexpr int kOffPowerOfTwo = 1 << kDeepestMipmap;
/// Texels of the pages' full size held around what pictures show of a sprite held in part: room for the
/// filter and for art that sways a little.
constexpr int kPartMargin = 32;
/// How far beyond the texels that a triangle's corners reach its filter may read, in texels of the pages'
/// full size: a texel of the deepest level, or of a shrunk sheet of the second, and one more.
constexpr int kFilterReach = 4 << kDeepestMipmap;
static_assert(kFilterReach < kPartMargin);
/// The side of the squares by which a page's sprites are found, in texels.
constexpr int kIndexSquare = 64;
// Rooms are copied onto sheets in their steps, which keeps their levels those of the page.
static_assert(kSpriteRoomStep % (1 << kDeepestMipmap) == 0);
/// The sides of a sheet shrunk by this many quarters of an octave, to those of its level.
double ShrinkScale(int shrink) {
    return std::exp2(-shrink / 4.0);
}

/// A sheet's side, in texels of its first level shifted up by `unitShift`, made off a power of two. The
/// driver makes a program for each kind of texture that a picture samples, and a side of a power of two is
/// a kind of its own: with sheets of both, every state that the game draws in would be made twice.
int OffPowerOfTwo(int side, int unitShift) {
    return std::has_single_bit(static_cast<unsigned>(side >> unitShift))
               ? side + (kOffPowerOfTwo << unitShift)
               : side;
}

} // namespace

TextureCache::SheetSize TextureCache::RoomOnSheet(const Sprite& sprite, int base, int shrink) {
    return PartOnSheet(sprite, WholeRoom(sprite), base, shrink);
}

TextureCache::SheetSize TextureCache::PartOnSheet(const Sprite& sprite, const TexelRect& part, int base,
                                                  int shrink) {
    if (shrink == 0)
        return {part.width, part.height};
    const TexelRect shrunk = ShrunkPart(sprite, part, base, shrink);
    return {shrunk.width, shrunk.height};
}

TexelRect TextureCache::ShrunkPart(const Sprite& sprite, const TexelRect& part, int base, int shrink) {
    const double scale = ShrinkScale(shrink);
    const auto range = [&](int first, int size, int room) {
        const int side = ShrinkingRows::Side(room >> base, scale, kShrinkMargin);
        const int begin =
            first == 0 ? 0 : kShrinkMargin + static_cast<int>(std::floor((first >> base) * scale));
        const int end = first + size == room
                            ? side
                            : kShrinkMargin + static_cast<int>(std::ceil(((first + size) >> base) * scale));
        return std::pair(begin, std::min(end, side));
    };
    const TexelRect whole = WholeRoom(sprite);
    const auto [left, right] = range(part.x, part.width, whole.width);
    const auto [top, bottom] = range(part.y, part.height, whole.height);
    return {left, top, right - left, bottom - top};
}

TexelRect TextureCache::WholeRoom(const Sprite& sprite) {
    return {0, 0, SpriteRoom(sprite.texels.width), SpriteRoom(sprite.texels.height)};
}

TexelRect TextureCache::PartToHold(const Missing& wanted, int base) {
    const int width = SpriteRoom(wanted.sprite->texels.width);
    const int height = SpriteRoom(wanted.sprite->texels.height);
    const TexelRect whole{0, 0, width, height};
    const int side = kSheetTexels << base;
    if (wanted.seenLow.x > wanted.seenHigh.x || (2 * width <= side && 2 * height <= side))
        return whole;
    // Whole blocks of the room's deepest level, so that the part's levels are the page's and the bands of
    // the room that it is copied in go onto a compressed sheet in whole blocks, around what shows and a
    // margin.
    constexpr int kStep = texture_cache::BlockStep(kDeepestMipmap);
    static_assert(kStep % kSpriteRoomStep == 0);
    const auto bounds = [](float low, float high, int room) {
        const int first = static_cast<int>(std::floor((low - kPartMargin) / kStep)) * kStep;
        const int last = static_cast<int>(std::ceil((high + kPartMargin) / kStep)) * kStep;
        return std::pair(std::clamp(first, 0, room), std::clamp(last, 0, room));
    };
    const auto [left, right] = bounds(wanted.seenLow.x, wanted.seenHigh.x, width);
    const auto [top, bottom] = bounds(wanted.seenLow.y, wanted.seenHigh.y, height);
    const TexelRect part{left, top, right - left, bottom - top};
    // A part of most of the room would be copied again whole for a little movement, and saves little.
    const auto texels = [](const TexelRect& rect) {
        return static_cast<std::int64_t>(rect.width) * rect.height;
    };
    return 4 * texels(part) <= 3 * texels(whole) && part.width > 0 && part.height > 0 ? part : whole;
}

bool TextureCache::HoldsWhatIsShown(const Held& held, const Missing& shown) {
    const TexelRect& part = held.part;
    const int width = SpriteRoom(shown.sprite->texels.width);
    const int height = SpriteRoom(shown.sprite->texels.height);
    if (part.x == 0 && part.y == 0 && part.width == width && part.height == height)
        return true;
    // The filter reads a little beyond the texels that the corners reach, but for where the part ends
    // with the room.
    const auto holds = [](float low, float high, int first, int size, int room) {
        return (first == 0 || low >= static_cast<float>(first + kFilterReach)) &&
               (first + size == room || high <= static_cast<float>(first + size - kFilterReach));
    };
    return shown.seenLow.x > shown.seenHigh.x ||
           (holds(shown.seenLow.x, shown.seenHigh.x, part.x, part.width, width) &&
            holds(shown.seenLow.y, shown.seenHigh.y, part.y, part.height, height));
}

TextureCache::SheetSize TextureCache::FitSheet(int base, int levels, int shrink, int width, int height,
                                               std::span<const Missing> after) {
    // A shrunk sheet counts in its own texels.
    const int unitShift = shrink > 0 ? 0 : base;
    const int side = kSheetTexels << unitShift;
    const int roomStep = StepOnSheet(base, levels, shrink, MakesCompressed());
    std::vector<SheetSize> rooms = {{width, height}};
    for (const Missing& next : after) {
        if (BaseOf(next.sprite->page) != base ||
            (next.withLevels ? kDeepestMipmap - base + 1 : 1) != levels || next.shrink != shrink)
            continue;
        SheetSize room = RoomOnSheet(*next.sprite, base, shrink);
        room = {texture_cache::ToSteps(room.width, roomStep), texture_cache::ToSteps(room.height, roomStep)};
        if (2 * room.width <= side && 2 * room.height <= side)
            rooms.push_back(room);
    }
    const int step = kSheetStep << unitShift;
    const auto fit = [&](int texels) {
        return std::clamp((texels + step - 1) / step * step, kLeastSheetTexels << unitShift, side);
    };
    // The rooms as they would lie on a sheet `shelfWidth` wide, and how many of them it takes.
    const auto lay = [&](int shelfWidth) {
        ShelfSpace space(shelfWidth, side);
        SheetSize fitted;
        std::size_t taken = 0;
        for (const SheetSize& room : rooms)
            if (const std::optional<ShelfSpace::Corner> corner = space.Take(room.width, room.height)) {
                fitted.width = std::max(fitted.width, corner->x + room.width);
                fitted.height = std::max(fitted.height, corner->y + room.height);
                ++taken;
            }
        return std::pair(taken, SheetSize{fit(fitted.width), fit(fitted.height)});
    };
    // A few rooms lie in fewer texels on a narrower sheet than in rows across a whole one, which leave room
    // beside the last rooms: the one of fewest texels that takes as many as a whole sheet does, the first
    // among them, is made.
    auto [most, best] = lay(side);
    for (int narrower = side - side / 4; narrower >= std::max(side / 4, width); narrower -= side / 4) {
        const auto [taken, fitted] = lay(narrower);
        if (taken == most && static_cast<std::int64_t>(fitted.width) * fitted.height <
                                 static_cast<std::int64_t>(best.width) * best.height)
            best = fitted;
    }
    return best;
}

void TextureCache::Hold(const Missing& wanted, int base, Clock::time_point now,
                        std::span<const Missing> after) {
    const Sprite& sprite = *wanted.sprite;
    // Copied again, larger or with its levels, it lets go of a sheet of its own at once, not seconds later.
    if (const auto held = m_Held.find(&sprite); held != m_Held.end()) {
        if (const auto old = m_Sheets.find(held->second.sheet); old != m_Sheets.end() && old->second.isOwn)
            m_Sheets.erase(old);
        m_Held.erase(held);
    }
    const bool withLevels = wanted.withLevels;
    const int shrink = withLevels ? 0 : wanted.shrink;
    const TexelRect part = PartToHold(wanted, base);
    const TexelRect whole = WholeRoom(sprite);
    // Held in part only on a sheet of its own.
    const bool isPart = part.width != whole.width || part.height != whole.height;
    const SheetSize room = PartOnSheet(sprite, part, base, shrink);
    const int width = room.width;
    const int height = room.height;
    const int levels = withLevels ? kDeepestMipmap - base + 1 : 1;
    // On a compressed sheet, the room takes whole steps of its deepest level's blocks, so that every level
    // of it goes up in whole blocks and none reaches into the next room.
    const bool isCompressed = MakesCompressed();
    const int step = StepOnSheet(base, levels, shrink, isCompressed);
    const int takenWidth = texture_cache::ToSteps(width, step);
    const int takenHeight = texture_cache::ToSteps(height, step);
    std::optional<ShelfSpace::Corner> corner;
    auto sheet = m_Sheets.rbegin();
    for (; sheet != m_Sheets.rend() && !corner && !isPart; ++sheet)
        if (sheet->second.base == base && sheet->second.levels == levels && sheet->second.shrink == shrink &&
            sheet->second.isCompressed == isCompressed && !sheet->second.isOwn)
            corner = sheet->second.space.Take(takenWidth, takenHeight);
    int id = 0;
    if (corner) {
        id = std::prev(sheet)->first;
    } else {
        // A sprite with a side longer than half a sheet's has one of its own size: large sprites leave
        // rooms on a shared sheet that only small ones can fill. A shared sheet is as large as what is
        // to come onto it now needs: a scene's art fills whole sheets and one more in part, and a sheet
        // made for a sprite or two would otherwise hold a whole sheet's texels for them.
        const int unitShift = shrink > 0 ? 0 : base;
        const int side = kSheetTexels << unitShift;
        const bool isLarge = isPart || 2 * width > side || 2 * height > side;
        const SheetSize fitted = isLarge ? SheetSize{takenWidth, takenHeight}
                                         : FitSheet(base, levels, shrink, takenWidth, takenHeight, after);
        const int sheetWidth = OffPowerOfTwo(fitted.width, unitShift);
        const int sheetHeight = OffPowerOfTwo(fitted.height, unitShift);
        auto texture = MakeWithLevels(sheetWidth << (base - unitShift), sheetHeight << (base - unitShift),
                                      base, levels, isCompressed);
        if (!texture) {
            // The pages are made whole from now on.
            m_HasSheets = false;
            return;
        }
        id = m_NextSheet++;
        Sheet& made = m_Sheets
                          .try_emplace(id, Sheet{std::move(texture), base, sheetWidth, sheetHeight, isLarge,
                                                 ShelfSpace(sheetWidth, sheetHeight), now, levels > 1, levels,
                                                 shrink, isCompressed})
                          .first->second;
        corner = made.space.Take(takenWidth, takenHeight);
    }
    Sheet& holder = m_Sheets.at(id);
    holder.lastUse = now;
    float extentX = 0;
    float extentY = 0;
    if (SDL_GL_BindTexture(holder.texture.get(), &extentX, &extentY) != 0)
        return;
    m_Gl.setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
    m_Gl.setUnpacking(GL_UNPACK_ALIGNMENT, kTexelBytes);
    // A band at a time, each halved by itself: the largest sprites would cost more than their texture while
    // they are copied. Bands start on rows that halve evenly twice, which makes their levels the sprite's.
    // A few rows: a band of the widest backdrops at 256 rows held 2.4 MiB beside the new sheet, at the change
    // of scene where the most is held at once.
    constexpr int kBandRows = 8 * (1 << kDeepestMipmap);
    // The band's rows that lie in the part, with its columns alone, and the first of them from the part's
    // top; a band of the whole room as it is.
    Bitmap cut;
    const auto inPart = [&](const Bitmap& rows, int top) -> std::pair<const Bitmap*, int> {
        if (!isPart)
            return {&rows, top};
        const int first = std::max(top, part.y);
        const int end = std::min(top + rows.height, part.y + part.height);
        cut = {part.width, std::max(end - first, 0), {}};
        const auto rowBytes = static_cast<std::size_t>(part.width) * kTexelBytes;
        cut.rgba.resize(rowBytes * static_cast<std::size_t>(cut.height));
        for (int row = 0; row < cut.height; ++row)
            std::memcpy(
                &cut.rgba[row * rowBytes],
                &rows.rgba[(static_cast<std::size_t>(first - top + row) * rows.width + part.x) * kTexelBytes],
                rowBytes);
        return {&cut, first - part.y};
    };
    if (shrink > 0) {
        // The whole room is shrunk, and the texels of the part are kept: the same as the whole room's there.
        const TexelRect shrunk = ShrunkPart(sprite, part, base, shrink);
        // Onto a compressed sheet, its rows go up a block at a time.
        texture_cache::BlockRows blocks(
            width, [&](int top, int wide, int high, std::span<const std::uint8_t> rgba) {
                m_Gl.uploadPart(GL_TEXTURE_2D, 0, corner->x, corner->y + top, wide, high, GL_RGBA,
                                GL_UNSIGNED_BYTE, rgba.data());
            });
        ShrinkingRows shrinking(
            whole.width >> base, whole.height >> base, ShrinkScale(shrink), kShrinkMargin,
            [&](std::span<const std::uint8_t> row, int top) {
                if (top < shrunk.y || top >= shrunk.y + shrunk.height)
                    return;
                const auto texels = row.subspan(static_cast<std::size_t>(shrunk.x) * kTexelBytes,
                                                static_cast<std::size_t>(width) * kTexelBytes);
                if (holder.isCompressed)
                    blocks.Add(texels);
                else
                    m_Gl.uploadPart(GL_TEXTURE_2D, 0, corner->x, corner->y + top - shrunk.y, width, 1,
                                    GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
            });
        App::Get<Assets>().DecodeRoom(sprite, kBandRows, [&](const Bitmap& rows, int) {
            Bitmap level;
            for (int depth = 1; depth <= base; ++depth)
                level =
                    HalvePicture(depth == 1 ? rows.rgba : level.rgba, depth == 1 ? rows.width : level.width,
                                 depth == 1 ? rows.height : level.height);
            shrinking.Add(base == 0 ? std::span<const std::uint8_t>(rows.rgba) : level.rgba);
        });
        shrinking.Finish();
        blocks.Finish();
    } else {
        App::Get<Assets>().DecodeRoom(sprite, kBandRows, [&](const Bitmap& band, int bandTop) {
            const auto [rows, top] = inPart(band, bandTop);
            if (rows->height > 0)
                UploadLevels(rows->rgba, rows->width, rows->height, corner->x, corner->y + top, base, levels,
                             holder.isCompressed);
        });
    }
    SDL_GL_UnbindTexture(holder.texture.get());
    m_Held[&sprite] = {id, corner->x, corner->y, now, part};
}

const Sprite* TextureCache::FindSprite(int page, Vec2 uv) {
    if (m_LastFound.sprite && m_LastFound.page == page) {
        const int x = static_cast<int>(std::floor(uv.x * static_cast<float>(m_LastFound.width)));
        const int y = static_cast<int>(std::floor(uv.y * static_cast<float>(m_LastFound.height)));
        const TexelRect& place = m_LastFound.sprite->texels;
        if (x >= 0 && y >= 0 && x < m_LastFound.width && y < m_LastFound.height &&
            x >= place.x - kSpriteGutter && x < place.x + place.width + kSpriteGutter &&
            y >= place.y - kSpriteGutter && y < place.y + place.height + kSpriteGutter)
            return m_LastFound.sprite;
    }
    const Assets& assets = App::Get<Assets>();
    const AtlasPage& size = assets.GetPage(page);
    auto [index, isNew] = m_Index.try_emplace(page);
    if (isNew) {
        index->second.columns = (size.width + kIndexSquare - 1) / kIndexSquare;
        index->second.rows = (size.height + kIndexSquare - 1) / kIndexSquare;
        index->second.squares.resize(static_cast<std::size_t>(index->second.columns) * index->second.rows);
        for (const Sprite* sprite : assets.GetSpritesOnPage(page)) {
            const TexelRect& place = sprite->texels;
            const int left = std::max(place.x - kSpriteGutter, 0) / kIndexSquare;
            const int top = std::max(place.y - kSpriteGutter, 0) / kIndexSquare;
            const int right =
                std::min((place.x + place.width + kSpriteGutter) / kIndexSquare, index->second.columns - 1);
            const int bottom =
                std::min((place.y + place.height + kSpriteGutter) / kIndexSquare, index->second.rows - 1);
            for (int row = top; row <= bottom; ++row)
                for (int column = left; column <= right; ++column)
                    index->second.squares[static_cast<std::size_t>(row) * index->second.columns + column]
                        .push_back(sprite);
        }
        // Two rooms that overlap share a square.
        const auto overlap = [](const TexelRect& one, const TexelRect& other) {
            return one.x - kSpriteGutter < other.x + other.width + kSpriteGutter &&
                   other.x - kSpriteGutter < one.x + one.width + kSpriteGutter &&
                   one.y - kSpriteGutter < other.y + other.height + kSpriteGutter &&
                   other.y - kSpriteGutter < one.y + one.height + kSpriteGutter;
        };
        for (const std::vector<const Sprite*>& square : index->second.squares)
            for (std::size_t one = 0; one < square.size() && !index->second.isOverlapping; ++one)
                for (std::size_t other = one + 1; other < square.size(); ++other)
                    if (overlap(square[one]->texels, square[other]->texels)) {
                        index->second.isOverlapping = true;
                        break;
                    }
    }
    const int x = static_cast<int>(std::floor(uv.x * static_cast<float>(size.width)));
    const int y = static_cast<int>(std::floor(uv.y * static_cast<float>(size.height)));
    if (x < 0 || y < 0 || x >= size.width || y >= size.height)
        return nullptr;
    const PageIndex& found = index->second;
    for (const Sprite* sprite :
         found.squares[static_cast<std::size_t>(y / kIndexSquare) * found.columns + x / kIndexSquare]) {
        const TexelRect& place = sprite->texels;
        if (x >= place.x - kSpriteGutter && x < place.x + place.width + kSpriteGutter &&
            y >= place.y - kSpriteGutter && y < place.y + place.height + kSpriteGutter) {
            if (!found.isOverlapping)
                m_LastFound = {sprite, page, size.width, size.height};
            return sprite;
        }
    }
    return nullptr;
}

TextureCache::ArtPlace TextureCache::Place(int page, Vec2 uv) {
    const Sprite* sprite = FindSprite(page, uv);
    if (!sprite || sprite != m_LastPlaced) {
        m_LastPlaced = sprite;
        m_LastPlace = PlaceOf(page, sprite);
    }
    return m_LastPlace;
}

TextureCache::ArtPlace TextureCache::PlaceOf(int page, const Sprite* sprite) const {
    const auto held = sprite ? m_Held.find(sprite) : m_Held.end();
    if (held == m_Held.end())
        return {};
    const Sheet& sheet = m_Sheets.at(held->second.sheet);
    const AtlasPage& size = App::Get<Assets>().GetPage(page);
    // A texel of the page at (x, y) lies on the sheet at (x, y) - the room's corner on the page + its
    // corner on the sheet.
    const double left = sprite->texels.x - kSpriteGutter + held->second.part.x;
    const double top = sprite->texels.y - kSpriteGutter + held->second.part.y;
    if (sheet.shrink > 0) {
        // The sheet's texels to one of the page's full size, and where its part lies in the whole room
        // shrunk.
        const double scale = ShrinkScale(sheet.shrink) / (1 << sheet.base);
        const TexelRect shrunk = ShrunkPart(*sprite, held->second.part, sheet.base, sheet.shrink);
        const double roomLeft = sprite->texels.x - kSpriteGutter;
        const double roomTop = sprite->texels.y - kSpriteGutter;
        return {.texture = sheet.texture.get(),
                .scaleX = size.width * scale / sheet.width,
                .scaleY = size.height * scale / sheet.height,
                .offsetX = (held->second.x + kShrinkMargin - shrunk.x - roomLeft * scale) / sheet.width,
                .offsetY = (held->second.y + kShrinkMargin - shrunk.y - roomTop * scale) / sheet.height,
                .sheet = held->second.sheet,
                .width = sheet.width,
                .height = sheet.height};
    }
    return {.texture = sheet.texture.get(),
            .scaleX = static_cast<double>(size.width) / sheet.width,
            .scaleY = static_cast<double>(size.height) / sheet.height,
            .offsetX = (held->second.x - left) / sheet.width,
            .offsetY = (held->second.y - top) / sheet.height,
            .sheet = held->second.sheet,
            .width = sheet.width >> sheet.base,
            .height = sheet.height >> sheet.base};
}

} // namespace quorin
