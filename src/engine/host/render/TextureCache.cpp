#include "engine/host/render/TextureCache.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>
#include <tuple>

#include "engine/assets/Assets.h"
#include "engine/assets/SpriteRoom.h"
#include "engine/base/App.h"
#include "engine/host/render/Mipmap.h"

namespace quorin {
namespace {

constexpr int kTexelBytes = sizeof(Texel);
/// Deeper levels would reach across the gutters between sprites.
constexpr int kDeepestMipmap = 2;
/// Art has two texels to a pixel, which plain filtering averages well; mipmaps are to help beyond that.
constexpr float kMipmapBias = -0.9f;
/// Each pixel takes the one level nearest its scale: a sprite is drawn at one scale, so it meets one level
/// all over, and the filter reads four texels where blending two levels reads eight.
constexpr GLint kFilterAcrossLevels = GL_LINEAR_MIPMAP_NEAREST;
/// That filter takes the first level for a pixel over up to 2^(0.5 - bias) texels of it, about 2.6; below
/// this, with room for the driver's estimate of the scale, filtering the first level alone is the same.
constexpr double kMostTexelsFromFirstLevel = 2;
/// Art that no picture has drawn for this long is let go when a picture needs art that is not held.
constexpr auto kUnusedFor = std::chrono::seconds(2);
/// A sheet that more than half of whose art no picture has drawn for this long is made again with the rest:
/// long enough that art drawn now and then, such as a pose of a character, counts as drawn.
constexpr auto kLongUnusedFor = std::chrono::seconds(10);
/// New art of this many texels, at the levels it is held from, in one picture is a scene that another
/// left: a quarter of a sheet, more than a popup or a character's poses bring.
constexpr std::int64_t kNewSceneTexels = 256 * 1024;
/// The side of a sheet in its own texels: large enough that a scene's sprites share few, small enough that
/// the room left on the last one costs little.
constexpr int kSheetTexels = 1024;
/// Art drawn at this many quarters of an octave more texels to a pixel than its level's one, or more, is held
/// that much smaller, down to a little over one texel to a pixel: the level alone would be held at up to
/// twice the texels that the picture shows. Only where it is held from one level, on a sheet of its own.
constexpr int kMostShrink = 3;
/// Clear texels around a shrunk sprite's room: its filter would otherwise reach the next room.
constexpr int kShrinkMargin = 1;
/// A shared sheet's sides are a multiple of this many of its texels, and at least the next: room for the
/// few sprites that pictures bring after a scene's art, without a sheet for each.
constexpr int kSheetStep = 64;
constexpr int kLeastSheetTexels = 256;
/// Texels added to a sheet's side that would be a power of two: the least that keeps its levels halving
/// evenly.
constexpr int kOffPowerOfTwo = 1 << kDeepestMipmap;
/// The side of the squares by which a page's sprites are found, in texels.
constexpr int kIndexSquare = 64;
// Rooms are copied onto sheets in their steps, which keeps their levels those of the page.
static_assert(kSpriteRoomStep % (1 << kDeepestMipmap) == 0);

/// The sides of a sheet shrunk by this many quarters of an octave, to those of its level.
double ShrinkScale(int shrink) {
    return std::exp2(-shrink / 4.0);
}

std::int64_t RoomTexels(const Sprite& sprite) {
    return static_cast<std::int64_t>(SpriteRoom(sprite.texels.width)) * SpriteRoom(sprite.texels.height);
}

std::int64_t TexelsWithLevels(int width, int height, int levels) {
    std::int64_t texels = 0;
    for (int level = 0; level < levels; ++level)
        texels += static_cast<std::int64_t>(std::max(width >> level, 1)) * std::max(height >> level, 1);
    return texels;
}

Texel Recolour(Texel texel, SpriteEffect effect) {
    if (effect == SpriteEffect::White)
        return Texel::White(texel.a);
    const auto brightness = static_cast<std::uint8_t>((texel.r * 77 + texel.g * 150 + texel.b * 29) / 256);
    return {brightness, brightness, brightness, texel.a};
}

/// SDL's software renderer cannot blend premultiplied colours; there, soft edges come out a little dark.
SDL_BlendMode ChooseBlendMode(SDL_Renderer* renderer) {
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return SDL_SetRenderDrawBlendMode(renderer, premultiplied) == 0 ? premultiplied : SDL_BLENDMODE_BLEND;
}

/// The texels to a reference pixel that nearly all of a page's art has: the fewest, leaving out the
/// sparsest sprites that together cover a tenth of the page's texels. Those are soft art drawn large (glows,
/// shadows, pools of light) or passing figures, which look the same from a coarser level.
float TypicalDensity(std::vector<const Sprite*> sprites) {
    const auto density = [](const Sprite* sprite) {
        return std::min(static_cast<float>(sprite->texels.width) / std::max(sprite->width, 1e-3f),
                        static_cast<float>(sprite->texels.height) / std::max(sprite->height, 1e-3f));
    };
    const auto area = [](const Sprite* sprite) {
        return static_cast<double>(sprite->texels.width) * sprite->texels.height;
    };
    std::ranges::sort(sprites, {}, density);
    double total = 0;
    for (const Sprite* sprite : sprites)
        total += area(sprite);
    constexpr double kSparseShare = 0.1;
    double sparse = 0;
    for (const Sprite* sprite : sprites) {
        sparse += area(sprite);
        if (sparse > kSparseShare * total)
            return density(sprite);
    }
    return sprites.empty() ? 1 : density(sprites.back());
}

/// A sheet's side, in texels of its first level shifted up by `unitShift`, made off a power of two. The
/// driver makes a program for each kind of texture that a picture samples, and a side of a power of two is
/// a kind of its own: with sheets of both, every state that the game draws in would be made twice.
int OffPowerOfTwo(int side, int unitShift) {
    return std::has_single_bit(static_cast<unsigned>(side >> unitShift))
               ? side + (kOffPowerOfTwo << unitShift)
               : side;
}

template <class Function>
Function* FindGlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

} // namespace

Vec2 TextureCache::ArtPlace::Move(Vec2 uv) const {
    return {static_cast<float>(uv.x * scaleX + offsetX), static_cast<float>(uv.y * scaleY + offsetY)};
}

TextureCache::TextureCache(SDL_Renderer* renderer)
    : m_Renderer(renderer), m_BlendMode(ChooseBlendMode(renderer)), m_Gl(FindGlFunctions()) {
    // A sheet's storage is given by OpenGL, at a size that SDL's texture does not know of: it must not be
    // padded to a power of two.
    m_HasSheets = m_Gl.IsComplete() && SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two");
}

SDL_Texture* TextureCache::Get(const TextureKey& key) {
    if (key.live)
        return GetLive(*key.live);
    if (key.sprite)
        return GetRecoloured(*key.sprite, key.effect);
    return m_HasSheets ? nullptr : GetPage(key.page);
}

bool TextureCache::IsOnSheets(const TextureKey& key) const {
    return m_HasSheets && !key.live && !key.sprite && key.page >= 0;
}

bool TextureCache::IsUpToDate(const LiveTexture& live) const {
    // A weak pointer tells a texture made at the address of one that is gone from it.
    return !live.HasChanges() && m_Live.contains(live.weak_from_this());
}

void TextureCache::Sweep() {
    std::erase_if(m_Live, [](const auto& entry) { return entry.first.expired(); });
}

void TextureCache::SetPixelScale(float pixelsPerReferencePixel) {
    m_PixelScale = pixelsPerReferencePixel;
}

std::int64_t TextureCache::CountHeldTexels() const {
    std::int64_t texels = 0;
    for (const auto& [id, sheet] : m_Sheets)
        texels += sheet.shrink > 0
                      ? static_cast<std::int64_t>(sheet.width) * sheet.height
                      : TexelsWithLevels(sheet.width >> sheet.base, sheet.height >> sheet.base, sheet.levels);
    const Assets& assets = App::Get<Assets>();
    for (const auto& [page, held] : m_Pages)
        if (held.texture)
            texels += TexelsWithLevels(assets.GetPage(page).width >> held.base,
                                       assets.GetPage(page).height >> held.base, 1);
    for (const auto& [key, held] : m_Recoloured) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(held.texture.get(), nullptr, nullptr, &width, &height);
        texels += TexelsWithLevels(width, height, m_Gl.IsComplete() ? kDeepestMipmap + 1 : 1);
    }
    return texels;
}

int TextureCache::BaseOf(int page) {
    const Assets& assets = App::Get<Assets>();
    auto [known, isNew] = m_Density.try_emplace(page, 0.0f);
    if (isNew)
        known->second = TypicalDensity(assets.GetSpritesOnPage(page));
    // Sprites are sized to whole texels, so a density a hair below a power of two still counts as it.
    constexpr float kRounding = 0.03f;
    const float texelsPerPixel = known->second / std::max(m_PixelScale, 1e-3f);
    const int base =
        std::clamp(static_cast<int>(std::floor(std::log2(texelsPerPixel) + kRounding)), 0, kDeepestMipmap);
    const AtlasPage& size = assets.GetPage(page);
    return size.width % (1 << base) == 0 && size.height % (1 << base) == 0 ? base : 0;
}

void TextureCache::MakeAll(std::span<const DrawBatch> batches) {
    const auto now = Clock::now();
    if (m_HasSheets) {
        HoldSpritesOf(batches, now);
    } else {
        bool isAnyMissing = false;
        for (const DrawBatch& batch : batches) {
            if (batch.texture.live || batch.texture.sprite)
                continue;
            const auto held = m_Pages.find(batch.texture.page);
            if (held == m_Pages.end() || !held->second.texture ||
                held->second.base > BaseOf(batch.texture.page))
                isAnyMissing = true;
            else
                held->second.lastUse = now;
        }
        // Before the new art is made, so that the two are not held at once.
        if (isAnyMissing) {
            std::erase_if(m_Pages,
                          [now](const auto& entry) { return now - entry.second.lastUse > kUnusedFor; });
            LetGoOfRecoloured(batches, now, kUnusedFor);
        }
    }
    for (const DrawBatch& batch : batches)
        Get(batch.texture);
    // Sprites are held and let go only here.
    m_LastPlaced = nullptr;
}

void TextureCache::HoldSpritesOf(std::span<const DrawBatch> batches, Clock::time_point now) {
    // The sprites drawn, in the order first drawn, each with whether a triangle of it may be filtered from
    // a smaller level than its first.
    std::vector<Missing> drawn;
    std::unordered_map<const Sprite*, std::size_t> drawnAt;
    for (const DrawBatch& batch : batches) {
        if (!IsOnSheets(batch.texture))
            continue;
        const int base = BaseOf(batch.texture.page);
        const AtlasPage& size = App::Get<Assets>().GetPage(batch.texture.page);
        // The page's texels at the level that its art is held from, as a sheet holds them.
        const ArtPlace atBase{.width = size.width >> base, .height = size.height >> base};
        const Sprite* last = nullptr;
        std::size_t lastAt = 0;
        for (std::size_t at = 0; at + 2 < batch.indices.size(); at += 3) {
            const std::array<const Vertex*, 3> corners = {&batch.vertices[batch.indices[at]],
                                                          &batch.vertices[batch.indices[at + 1]],
                                                          &batch.vertices[batch.indices[at + 2]]};
            const Sprite* sprite =
                FindSprite(batch.texture.page, (corners[0]->uv + corners[1]->uv + corners[2]->uv) / 3.0f);
            if (!sprite)
                continue;
            // The triangles of a shape come together.
            if (sprite != last) {
                last = sprite;
                lastAt = drawnAt.try_emplace(sprite, drawn.size()).first->second;
                if (lastAt == drawn.size())
                    drawn.push_back({sprite, false});
            }
            Missing& drawing = drawn[lastAt];
            const std::array<Vec2, 3> positions = {corners[0]->position, corners[1]->position,
                                                   corners[2]->position};
            const std::array<Vec2, 3> uvs = {corners[0]->uv, corners[1]->uv, corners[2]->uv};
            drawing.withLevels = drawing.withLevels || MayNeedLevels(atBase, positions, uvs);
            if (const std::optional<double> fewest = FewestTexelsPerPixel(atBase, positions, uvs))
                drawing.fewestTexels = std::min(drawing.fewestTexels, *fewest);
        }
    }
    for (Missing& drawing : drawn) {
        // Only a sprite of a sheet of its own is shrunk: the small ones, icons drawn at part of their size
        // among them, would come out softer at their edges than filtered from their level, and hold little.
        const int side = kSheetTexels << BaseOf(drawing.sprite->page);
        if (2 * SpriteRoom(drawing.sprite->texels.width) <= side &&
            2 * SpriteRoom(drawing.sprite->texels.height) <= side)
            continue;
        drawing.shrink =
            drawing.withLevels
                ? 0
                : std::clamp(static_cast<int>(std::floor(4 * std::log2(std::max(drawing.fewestTexels, 1.0)))),
                             0, kMostShrink);
    }
    std::vector<Missing> missing;
    for (const Missing& sprite : drawn) {
        const auto held = m_Held.find(sprite.sprite);
        if (held != m_Held.end()) {
            Sheet& sheet = m_Sheets.at(held->second.sheet);
            // A sprite held from its first level alone is copied again with its smaller levels once a
            // picture may sample them, and one held smaller than a picture shows it, larger.
            if (4 * sheet.base + sheet.shrink <= 4 * BaseOf(sprite.sprite->page) + sprite.shrink &&
                (!sprite.withLevels || HasAllLevels(sheet))) {
                held->second.lastUse = now;
                sheet.lastUse = now;
                continue;
            }
        }
        missing.push_back(sprite);
    }
    // Before the new art is copied, so that the two are not held at once; and now and then, so that a
    // scene left behind goes while the next draws only what it holds already.
    if (missing.empty() && now - m_LastLetGo < kUnusedFor)
        return;
    m_LastLetGo = now;
    std::int64_t missingTexels = 0;
    for (const Missing& sprite : missing)
        missingTexels += RoomTexels(*sprite.sprite) >> (2 * BaseOf(sprite.sprite->page));
    // A picture that brings a scene's worth of new art has left the last scene: what it does not draw
    // goes now, not seconds later with the new art held beside it.
    const bool isNewScene = missingTexels >= kNewSceneTexels;
    LetGoOfRecoloured(batches, now, isNewScene ? Clock::duration{} : kUnusedFor);
    if (isNewScene)
        LetGoOfUnused(now, missing, {}, {});
    else
        LetGoOfUnused(now, missing, kUnusedFor, kLongUnusedFor);
    // Each kind of sheet's rooms the tallest first, so that a row of a sheet is filled with rooms of about
    // its height: in the order drawn, a short room after a tall one opened a row of its own, and a sheet
    // held three times the texels of its art.
    const auto kindAndHeight = [this](const Missing& sprite) {
        const int base = BaseOf(sprite.sprite->page);
        const SheetSize room = RoomOnSheet(*sprite.sprite, base, sprite.withLevels ? 0 : sprite.shrink);
        return std::tuple(base, sprite.withLevels, sprite.withLevels ? 0 : sprite.shrink, room.height,
                          room.width);
    };
    std::ranges::stable_sort(missing, std::greater{}, kindAndHeight);
    for (std::size_t at = 0; at < missing.size(); ++at)
        Hold(*missing[at].sprite, BaseOf(missing[at].sprite->page), missing[at].withLevels,
             missing[at].shrink, now, std::span(missing).subspan(at + 1));
}

void TextureCache::LetGoOfRecoloured(std::span<const DrawBatch> batches, Clock::time_point now,
                                     Clock::duration unusedFor) {
    for (const DrawBatch& batch : batches)
        if (!batch.texture.live && batch.texture.sprite)
            if (const auto held = m_Recoloured.find({batch.texture.sprite, batch.texture.effect});
                held != m_Recoloured.end())
                held->second.lastUse = now;
    std::erase_if(m_Recoloured,
                  [now, unusedFor](const auto& entry) { return now - entry.second.lastUse > unusedFor; });
}

void TextureCache::LetGoOfUnused(Clock::time_point now, std::vector<Missing>& missing,
                                 Clock::duration unusedFor, Clock::duration longUnusedFor) {
    std::erase_if(m_Pages,
                  [now, unusedFor](const auto& entry) { return now - entry.second.lastUse > unusedFor; });
    // A sheet is let go once its sprites are not drawn, or once more than half of it holds sprites that
    // are not: those still drawn are copied to another, as the art of a scene left behind would otherwise
    // be held for the sake of the few sprites that the next scene shares with it.
    std::map<int, std::int64_t> filledTexels;
    std::map<int, std::int64_t> unusedTexels;
    for (const auto& [sprite, held] : m_Held) {
        const std::int64_t texels = RoomTexels(*sprite);
        filledTexels[held.sheet] += texels;
        if (now - held.lastUse > longUnusedFor)
            unusedTexels[held.sheet] += texels;
    }
    for (auto sheet = m_Sheets.begin(); sheet != m_Sheets.end();) {
        if (now - sheet->second.lastUse <= unusedFor &&
            2 * unusedTexels[sheet->first] <= filledTexels[sheet->first]) {
            ++sheet;
            continue;
        }
        std::erase_if(m_Held, [&, id = sheet->first](const auto& entry) {
            if (entry.second.sheet != id)
                return false;
            // Copied again as it was held.
            if (now - entry.second.lastUse <= unusedFor &&
                std::ranges::find(missing, entry.first, &Missing::sprite) == missing.end())
                missing.push_back({entry.first, HasAllLevels(sheet->second), sheet->second.shrink});
            return true;
        });
        sheet = m_Sheets.erase(sheet);
    }
}

TextureCache::SheetSize TextureCache::RoomOnSheet(const Sprite& sprite, int base, int shrink) {
    const int width = SpriteRoom(sprite.texels.width);
    const int height = SpriteRoom(sprite.texels.height);
    if (shrink == 0)
        return {width, height};
    return {ShrinkingRows::Side(width >> base, ShrinkScale(shrink), kShrinkMargin),
            ShrinkingRows::Side(height >> base, ShrinkScale(shrink), kShrinkMargin)};
}

TextureCache::SheetSize TextureCache::FitSheet(int base, int levels, int shrink, int width, int height,
                                               std::span<const Missing> after) {
    // A shrunk sheet counts in its own texels.
    const int unitShift = shrink > 0 ? 0 : base;
    const int side = kSheetTexels << unitShift;
    std::vector<SheetSize> rooms = {{width, height}};
    for (const Missing& next : after) {
        if (BaseOf(next.sprite->page) != base ||
            (next.withLevels ? kDeepestMipmap - base + 1 : 1) != levels || next.shrink != shrink)
            continue;
        const SheetSize room = RoomOnSheet(*next.sprite, base, shrink);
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

void TextureCache::Hold(const Sprite& sprite, int base, bool withLevels, int shrink, Clock::time_point now,
                        std::span<const Missing> after) {
    shrink = withLevels ? 0 : shrink;
    const SheetSize room = RoomOnSheet(sprite, base, shrink);
    const int width = room.width;
    const int height = room.height;
    const int levels = withLevels ? kDeepestMipmap - base + 1 : 1;
    std::optional<ShelfSpace::Corner> corner;
    auto sheet = m_Sheets.rbegin();
    for (; sheet != m_Sheets.rend() && !corner; ++sheet)
        if (sheet->second.base == base && sheet->second.levels == levels && sheet->second.shrink == shrink &&
            !sheet->second.isOwn)
            corner = sheet->second.space.Take(width, height);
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
        const bool isLarge = 2 * width > side || 2 * height > side;
        const SheetSize fitted =
            isLarge ? SheetSize{width, height} : FitSheet(base, levels, shrink, width, height, after);
        const int sheetWidth = OffPowerOfTwo(fitted.width, unitShift);
        const int sheetHeight = OffPowerOfTwo(fitted.height, unitShift);
        auto texture =
            MakeWithLevels(sheetWidth << (base - unitShift), sheetHeight << (base - unitShift), base, levels);
        if (!texture) {
            // The pages are made whole from now on.
            m_HasSheets = false;
            return;
        }
        id = m_NextSheet++;
        Sheet& made =
            m_Sheets
                .try_emplace(id, Sheet{std::move(texture), base, sheetWidth, sheetHeight, isLarge,
                                       ShelfSpace(sheetWidth, sheetHeight), now, levels > 1, levels, shrink})
                .first->second;
        corner = made.space.Take(width, height);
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
    constexpr int kBandRows = 64 * (1 << kDeepestMipmap);
    if (shrink > 0) {
        const int roomWidth = SpriteRoom(sprite.texels.width) >> base;
        ShrinkingRows shrinking(roomWidth, SpriteRoom(sprite.texels.height) >> base, ShrinkScale(shrink),
                                kShrinkMargin, [&](std::span<const std::uint8_t> row, int top) {
                                    m_Gl.uploadPart(GL_TEXTURE_2D, 0, corner->x, corner->y + top, width, 1,
                                                    GL_RGBA, GL_UNSIGNED_BYTE, row.data());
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
    } else {
        App::Get<Assets>().DecodeRoom(sprite, kBandRows, [&](const Bitmap& rows, int top) {
            UploadLevels(rows.rgba, rows.width, rows.height, corner->x, corner->y + top, base, levels);
        });
    }
    SDL_GL_UnbindTexture(holder.texture.get());
    m_Held[&sprite] = {id, corner->x, corner->y, now};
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
    const double left = sprite->texels.x - kSpriteGutter;
    const double top = sprite->texels.y - kSpriteGutter;
    if (sheet.shrink > 0) {
        // The sheet's texels to one of the page's full size.
        const double scale = ShrinkScale(sheet.shrink) / (1 << sheet.base);
        return {.texture = sheet.texture.get(),
                .scaleX = size.width * scale / sheet.width,
                .scaleY = size.height * scale / sheet.height,
                .offsetX = (held->second.x + kShrinkMargin - left * scale) / sheet.width,
                .offsetY = (held->second.y + kShrinkMargin - top * scale) / sheet.height,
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

namespace {

/// The texels per pixel along x and along y, squared, from the triangle's two sides: the same all over it.
std::optional<std::pair<double, double>> TexelSteps(const TextureCache::ArtPlace& place,
                                                    const std::array<Vec2, 3>& positions,
                                                    const std::array<Vec2, 3>& uvs) {
    // The texels per pixel along x and along y, from the triangle's two sides: the same all over it.
    const double x1 = positions[1].x - positions[0].x;
    const double y1 = positions[1].y - positions[0].y;
    const double x2 = positions[2].x - positions[0].x;
    const double y2 = positions[2].y - positions[0].y;
    const double area = x1 * y2 - x2 * y1;
    // A triangle without area draws no pixel.
    if (std::abs(area) < 1e-6)
        return std::nullopt;
    const double s1 = (uvs[1].x - uvs[0].x) * place.width;
    const double t1 = (uvs[1].y - uvs[0].y) * place.height;
    const double s2 = (uvs[2].x - uvs[0].x) * place.width;
    const double t2 = (uvs[2].y - uvs[0].y) * place.height;
    const double dsdx = (s1 * y2 - s2 * y1) / area;
    const double dtdx = (t1 * y2 - t2 * y1) / area;
    const double dsdy = (s2 * x1 - s1 * x2) / area;
    const double dtdy = (t2 * x1 - t1 * x2) / area;
    return std::pair(dsdx * dsdx + dtdx * dtdx, dsdy * dsdy + dtdy * dtdy);
}

} // namespace

bool TextureCache::MayNeedLevels(const ArtPlace& place, const std::array<Vec2, 3>& positions,
                                 const std::array<Vec2, 3>& uvs) {
    const auto steps = TexelSteps(place, positions, uvs);
    constexpr double kMost = kMostTexelsFromFirstLevel * kMostTexelsFromFirstLevel;
    return steps && (steps->first > kMost || steps->second > kMost);
}

std::optional<double> TextureCache::FewestTexelsPerPixel(const ArtPlace& place,
                                                         const std::array<Vec2, 3>& positions,
                                                         const std::array<Vec2, 3>& uvs) {
    const auto steps = TexelSteps(place, positions, uvs);
    if (!steps)
        return std::nullopt;
    return std::sqrt(std::min(steps->first, steps->second));
}

void TextureCache::UseLevels(const ArtPlace& place, bool mayNeedThem) {
    const auto sheet = m_Sheets.find(place.sheet);
    // A sheet of one level has no other.
    if (sheet == m_Sheets.end() || sheet->second.levels == 1 || sheet->second.usesLevels == mayNeedThem)
        return;
    // The filter is the texture's, read when a triangle is drawn rather than when it is queued.
    SDL_RenderFlush(m_Renderer);
    float extentX = 0;
    float extentY = 0;
    if (SDL_GL_BindTexture(sheet->second.texture.get(), &extentX, &extentY) != 0)
        return;
    m_Gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mayNeedThem ? kFilterAcrossLevels : GL_LINEAR);
    // Seen as of one level, it is the same kind of texture as a sheet of one level, for which the driver
    // has a program already.
    m_Gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mayNeedThem ? sheet->second.levels - 1 : 0);
    SDL_GL_UnbindTexture(sheet->second.texture.get());
    sheet->second.usesLevels = mayNeedThem;
}

SDL_Texture* TextureCache::GetPage(int page) {
    Page& held = m_Pages[page];
    const int base = BaseOf(page);
    held.lastUse = Clock::now();
    // A page held coarser than the picture needs is made again; one held finer stays, since making it
    // again would cost more than its memory.
    if (held.texture && held.base > base)
        held.texture.reset();
    if (!held.texture) {
        const Assets& assets = App::Get<Assets>();
        const AtlasPage& size = assets.GetPage(page);
        held.base = base;
        held.texture = Create(size.width >> base, size.height >> base, SDL_TEXTUREACCESS_STATIC);
        Bitmap bitmap = assets.DecodePage(page);
        for (int level = 0; level < base; ++level)
            bitmap = HalvePicture(bitmap.rgba, bitmap.width, bitmap.height);
        SDL_UpdateTexture(held.texture.get(), nullptr, bitmap.rgba.data(), bitmap.width * kTexelBytes);
    }
    return held.texture.get();
}

SDL_Texture* TextureCache::GetRecoloured(const Sprite& sprite, SpriteEffect effect) {
    Page& held = m_Recoloured[{&sprite, effect}];
    const int base = BaseOf(sprite.page);
    if (held.texture && held.base > base)
        held.texture.reset();
    held.lastUse = Clock::now();
    if (!held.texture) {
        // Decoded by itself, since its page may be held at another level than the sprite needs.
        Bitmap picture = App::Get<Assets>().DecodeSprite(sprite.name);
        for (int level = 0; level < base; ++level)
            picture = HalvePicture(picture.rgba, picture.width, picture.height);
        const std::span<Texel> texels{reinterpret_cast<Texel*>(picture.rgba.data()),
                                      picture.rgba.size() / kTexelBytes};
        for (Texel& texel : texels)
            texel = Recolour(texel, effect);
        held.base = base;
        held.texture = UploadArt(picture.width, picture.height, picture.rgba);
    }
    return held.texture.get();
}

SDL_Texture* TextureCache::GetLive(LiveTexture& live) {
    LiveCopy& copy = m_Live[live.weak_from_this()];
    LiveTexture::Rows rows = live.TakeChangedRows();
    const bool isCoverage = live.GetChannels() == LiveTexture::Channels::WhiteCoverage;
    if (!copy.texture) {
        copy.texture = isCoverage ? MakeCoverage(live.GetWidth(), live.GetHeight(), copy.isOneChannel)
                                  : Create(live.GetWidth(), live.GetHeight(), SDL_TEXTUREACCESS_STATIC);
        rows = {0, live.GetHeight()};
    }
    if (rows.begin >= rows.end)
        return copy.texture.get();
    if (isCoverage) {
        UploadCoverage(live, copy.texture.get(), copy.isOneChannel, rows);
    } else {
        const SDL_Rect area{0, rows.begin, live.GetWidth(), rows.end - rows.begin};
        const Texel* first = &live.GetTexels()[static_cast<std::size_t>(area.y) * area.w];
        SDL_UpdateTexture(copy.texture.get(), &area, first, area.w * kTexelBytes);
    }
    return copy.texture.get();
}

/// Sampled, an intensity is (i, i, i, i): white at alpha i, premultiplied, as the colour texture would be.
SdlHandle<SDL_Texture> TextureCache::MakeCoverage(int width, int height, bool& isOneChannel) {
    isOneChannel = false;
    if (m_Gl.IsComplete()) {
        auto texture = Create(1, 1, SDL_TEXTUREACCESS_STATIC);
        float extentX = 0;
        float extentY = 0;
        if (SDL_GL_BindTexture(texture.get(), &extentX, &extentY) == 0) {
            if (extentX == 1 && extentY == 1) {
                m_Gl.makeImage(GL_TEXTURE_2D, 0, GL_INTENSITY8, width, height, 0, GL_LUMINANCE,
                               GL_UNSIGNED_BYTE, nullptr);
                m_Gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
                isOneChannel = true;
            }
            SDL_GL_UnbindTexture(texture.get());
        }
        if (isOneChannel)
            return texture;
    }
    return Create(width, height, SDL_TEXTUREACCESS_STATIC);
}

void TextureCache::UploadCoverage(const LiveTexture& live, SDL_Texture* texture, bool isOneChannel,
                                  LiveTexture::Rows rows) {
    const int width = live.GetWidth();
    const std::span<const std::uint8_t> alphas =
        live.GetCoverage().subspan(static_cast<std::size_t>(rows.begin) * width,
                                   static_cast<std::size_t>(rows.end - rows.begin) * width);
    if (isOneChannel) {
        float extentX = 0;
        float extentY = 0;
        if (SDL_GL_BindTexture(texture, &extentX, &extentY) != 0)
            return;
        m_Gl.setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
        m_Gl.setUnpacking(GL_UNPACK_ALIGNMENT, 1);
        m_Gl.uploadPart(GL_TEXTURE_2D, 0, 0, rows.begin, width, rows.end - rows.begin, GL_LUMINANCE,
                        GL_UNSIGNED_BYTE, alphas.data());
        m_Gl.setUnpacking(GL_UNPACK_ALIGNMENT, kTexelBytes);
        SDL_GL_UnbindTexture(texture);
        return;
    }
    // Colours only for the rows that changed, and only while they go up.
    std::vector<Texel> texels(alphas.size());
    std::ranges::transform(alphas, texels.begin(), Texel::White);
    const SDL_Rect area{0, rows.begin, width, rows.end - rows.begin};
    SDL_UpdateTexture(texture, &area, texels.data(), width * kTexelBytes);
}

SdlHandle<SDL_Texture> TextureCache::Create(int width, int height, SDL_TextureAccess access) {
    auto texture =
        OwnOrThrow(SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, access, width, height), "a texture");
    SDL_SetTextureBlendMode(texture.get(), m_BlendMode);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SdlHandle<SDL_Texture> TextureCache::UploadArt(int width, int height, std::span<const std::uint8_t> rgba) {
    auto texture = Create(width, height, SDL_TEXTUREACCESS_STATIC);
    if (!UploadWithMipmaps(texture.get(), rgba, width, height))
        SDL_UpdateTexture(texture.get(), nullptr, rgba.data(), width * kTexelBytes);
    return texture;
}

/// SDL has no mipmaps of its own, and without them an icon drawn at half its size has ragged lines. The
/// levels are made here rather than by the driver: a software driver's first generated chain costs several
/// times what the rest of the first picture does. The texture's storage is given all its levels at once,
/// since a driver that meets the levels one by one keeps the first in storage of its own until the chain
/// is complete, and then holds it twice while it copies.
TextureCache::GlFunctions TextureCache::FindGlFunctions() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_Renderer, &info);
    if (std::string_view(info.name) != "opengl")
        return {};
    return {
        .setParameter = FindGlFunction<void(GLenum, GLenum, GLint)>("glTexParameteri"),
        .setBias = FindGlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf"),
        .setUnpacking = FindGlFunction<void(GLenum, GLint)>("glPixelStorei"),
        .makeStorage = FindGlFunction<void(GLenum, GLsizei, GLenum, GLsizei, GLsizei)>("glTexStorage2D"),
        .makeImage =
            FindGlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>(
                "glTexImage2D"),
        .uploadPart =
            FindGlFunction<void(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)>(
                "glTexSubImage2D"),
    };
}

/// SDL would give the texture storage of its own size, which the driver fills at once, and the storage of
/// all levels would then come beside it: for a moment the texture would be held twice. So SDL's texture is
/// made as small as can be, and only names the storage that is given here.
SdlHandle<SDL_Texture> TextureCache::MakeWithLevels(int width, int height, int base, int levels) {
    auto texture = Create(1, 1, SDL_TEXTUREACCESS_STATIC);
    if (!BeginLevels(texture.get(), width >> base, height >> base, levels))
        return {};
    EndLevels(texture.get(), levels);
    return texture;
}

bool TextureCache::BeginLevels(SDL_Texture* texture, int width, int height, int levels) const {
    float extentX = 0;
    float extentY = 0;
    if (!m_Gl.IsComplete() || SDL_GL_BindTexture(texture, &extentX, &extentY) != 0)
        return false;
    // A driver without textures of any size pads the page or keeps it as a rectangle, for which levels of
    // half its size would be wrong.
    if (extentX != 1 || extentY != 1) {
        SDL_GL_UnbindTexture(texture);
        return false;
    }
    m_Gl.makeStorage(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    // SDL leaves the row length of its last upload behind.
    m_Gl.setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
    m_Gl.setUnpacking(GL_UNPACK_ALIGNMENT, kTexelBytes);
    return true;
}

void TextureCache::UploadLevels(std::span<const std::uint8_t> rgba, int width, int height, int left, int top,
                                int base, int levels) const {
    if (base == 0)
        m_Gl.uploadPart(GL_TEXTURE_2D, 0, left, top, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Bitmap level{width, height, {}};
    for (int depth = 1; depth < base + levels; ++depth) {
        level = HalvePicture(depth == 1 ? rgba : level.rgba, level.width, level.height);
        if (depth >= base)
            m_Gl.uploadPart(GL_TEXTURE_2D, depth - base, left >> depth, top >> depth, level.width,
                            level.height, GL_RGBA, GL_UNSIGNED_BYTE, level.rgba.data());
    }
}

void TextureCache::EndLevels(SDL_Texture* texture, int levels) const {
    m_Gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    m_Gl.setBias(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
    m_Gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? kFilterAcrossLevels : GL_LINEAR);
    SDL_GL_UnbindTexture(texture);
}

bool TextureCache::HasAllLevels(const Sheet& sheet) {
    return sheet.levels == kDeepestMipmap - sheet.base + 1;
}

bool TextureCache::UploadWithMipmaps(SDL_Texture* texture, std::span<const std::uint8_t> rgba, int width,
                                     int height, int base) {
    const int levels = kDeepestMipmap - base + 1;
    if (!BeginLevels(texture, width >> base, height >> base, levels))
        return false;
    UploadLevels(rgba, width, height, 0, 0, base, levels);
    EndLevels(texture, levels);
    return true;
}

} // namespace quorin
