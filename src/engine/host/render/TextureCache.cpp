#include "engine/host/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/SpriteRoom.h"
#include "engine/base/App.h"
#include "engine/host/render/TextureCacheLimits.h"

namespace quorin {

using texture_cache::kDeepestMipmap;
using texture_cache::kSheetTexels;

namespace {

/// Art that no picture has drawn for this long is let go when a picture needs art that is not held.
constexpr auto kUnusedFor = std::chrono::seconds(2);
/// A sheet that more than half of whose art no picture has drawn for this long is made again with the rest:
/// long enough that art drawn now and then, such as a pose of a character, counts as drawn.
constexpr auto kLongUnusedFor = std::chrono::seconds(10);
/// New art of this many texels, at the levels it is held from, in one picture is a scene that another
/// left: a quarter of a sheet, more than a popup or a character's poses bring.
constexpr std::int64_t kNewSceneTexels = 256 * 1024;
/// Art drawn at this many quarters of an octave more texels to a pixel than its level's one, or more, is held
/// that much smaller, down to a little over one texel to a pixel: the level alone would be held at up to
/// twice the texels that the picture shows. Only where it is held from one level, on a sheet of its own.
constexpr int kMostShrink = 3;
std::int64_t RoomTexels(const Sprite& sprite) {
    return static_cast<std::int64_t>(SpriteRoom(sprite.texels.width)) * SpriteRoom(sprite.texels.height);
}

std::int64_t TexelsWithLevels(int width, int height, int levels) {
    std::int64_t texels = 0;
    for (int level = 0; level < levels; ++level)
        texels += static_cast<std::int64_t>(std::max(width >> level, 1)) * std::max(height >> level, 1);
    return texels;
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

} // namespace

Vec2 TextureCache::ArtPlace::Move(Vec2 uv) const {
    return {static_cast<float>(uv.x * scaleX + offsetX), static_cast<float>(uv.y * scaleY + offsetY)};
}

TextureCache::TextureCache(SDL_Renderer* renderer)
    : m_Renderer(renderer), m_BlendMode(ChooseBlendMode(renderer)), m_Gl(FindGlFunctions()) {
    // A sheet's storage is given by OpenGL, at a size that SDL's texture does not know of: it must not be
    // padded to a power of two.
    m_HasSheets = m_Gl.IsComplete() && SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two");
    // A software driver holds compressed art at a quarter of its texels' bytes and samples it at about
    // twice their cost; the other compressed kinds it offers sample at thirty times.
    m_CanCompress = m_HasSheets && SDL_GL_ExtensionSupported("GL_EXT_texture_compression_s3tc");
    m_Compresses = m_CanCompress;
}

void TextureCache::SetCompressing(bool compresses) {
    m_Compresses = compresses && m_CanCompress;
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

void TextureCache::SetClock(ReadTime clock) {
    m_Clock = std::move(clock);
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
    for (const auto& [key, held] : m_Recoloured)
        texels += TexelsWithLevels(held.width, held.height, m_Gl.IsComplete() ? kDeepestMipmap + 1 : 1);
    return texels;
}

std::int64_t TextureCache::CountHeldBytes() const {
    // A compressed sheet holds a byte a texel, as does a silhouette.
    std::int64_t oneChannel = 0;
    for (const auto& [id, sheet] : m_Sheets)
        if (sheet.isCompressed)
            oneChannel += sheet.shrink > 0 ? static_cast<std::int64_t>(sheet.width) * sheet.height
                                           : TexelsWithLevels(sheet.width >> sheet.base,
                                                              sheet.height >> sheet.base, sheet.levels);
    for (const auto& [key, held] : m_Recoloured)
        if (held.isOneChannel)
            oneChannel += TexelsWithLevels(held.width, held.height, kDeepestMipmap + 1);
    return (CountHeldTexels() - oneChannel) * texture_cache::kTexelBytes + oneChannel;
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
    const auto now = m_Clock();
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
            // The triangles are clipped to what shows, so their corners bound the texels that it reaches.
            const Vec2 roomCorner(sprite->texels.x - kSpriteGutter, sprite->texels.y - kSpriteGutter);
            for (const Vec2& uv : uvs) {
                const Vec2 texel = uv * Vec2(size.width, size.height) - roomCorner;
                drawing.seenLow = glm::min(drawing.seenLow, texel);
                drawing.seenHigh = glm::max(drawing.seenHigh, texel);
            }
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
            // A sprite held in part is copied again whole once a picture shows more of it.
            if (4 * sheet.base + sheet.shrink <= 4 * BaseOf(sprite.sprite->page) + sprite.shrink &&
                (!sprite.withLevels || HasAllLevels(sheet)) && HoldsWhatIsShown(held->second, sprite)) {
                held->second.lastUse = now;
                sheet.lastUse = now;
                continue;
            }
        }
        missing.push_back(sprite);
        if (held != m_Held.end() && !HoldsWhatIsShown(held->second, sprite))
            missing.back().seenLow = Vec2(-1e9f);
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
    m_HasLeftFirstScene = m_HasLeftFirstScene || (isNewScene && !m_Sheets.empty());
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
        Hold(missing[at], BaseOf(missing[at].sprite->page), now, std::span(missing).subspan(at + 1));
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

} // namespace quorin
