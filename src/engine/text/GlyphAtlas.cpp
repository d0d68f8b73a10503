/*
 * Rasterises a glyph on its first request and packs it into shared texture pages, so that later
 * requests cost one map lookup. A miss in Get goes through Store, which takes room from FindShelf
 * and copies the texels in. Glyphs and shelves hold bare pointers to pages that m_Pages owns, so
 * Trim drops all three together.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/base/App.h"
#include "engine/draw/list/LiveTexture.h"

namespace quorin {
namespace {

constexpr int kGlyphPageSize = 1024;
constexpr std::size_t kMostGlyphPages = 4;
/// A clear texel around each glyph keeps its edge smooth when it is drawn scaled or turned.
constexpr int kGlyphBorder = 1;
/// Shelves come in steps of this height, so that glyphs of similar sizes share them.
constexpr int kShelfStep = 8;

/// Requests that differ by less than an eighth of a pixel share a glyph.
std::uint64_t KeyOf(const GlyphRequest& request) {
    // Rounds to the nearest eighth: sizes 20.25 and 20.3 both give 162, and whichever is asked for
    // first is the one rasterised.
    const auto eighths = [](float pixels) { return static_cast<std::uint16_t>(pixels * 8 + 0.5f); };
    std::uint64_t key = request.glyph;
    key = key << 16 | eighths(request.size);
    key = key << 16 | eighths(request.outline);
    key = key << 8 | eighths(request.weight);
    return key << 8 | eighths(request.phase);
}

} // namespace

const AtlasGlyph& GlyphAtlas::Get(const GlyphRequest& request) {
    const auto [entry, isNew] = m_Glyphs.try_emplace(KeyOf(request));
    if (isNew)
        entry->second = Store(App::Get<Font>().Rasterise(request));
    // A rehash does not move map entries, so the reference holds until Trim clears the map.
    return entry->second;
}

void GlyphAtlas::Trim() {
    if (Font* font = App::Find<Font>())
        font->LetGoOfPagesBetweenPictures();
    if (m_Pages.size() <= kMostGlyphPages)
        return;
    m_Glyphs.clear();
    m_Shelves.clear();
    m_Pages.clear();
    m_Store = NextStore();
}

std::uint64_t GlyphAtlas::NextStore() {
    // Counts from 1, so the 0 in a new KeptGlyphs matches no atlas.
    static std::atomic<std::uint64_t> next = 1;
    return next++;
}

AtlasGlyph GlyphAtlas::Store(const GlyphCoverage& coverage) {
    const int width = coverage.width + 2 * kGlyphBorder;
    const int height = coverage.height + 2 * kGlyphBorder;
    // A blank or oversized glyph gets a null page, which Get remembers and GlyphBrush skips.
    if (coverage.alpha.empty() || std::max(width, height) > kGlyphPageSize)
        return {};
    Shelf& shelf = FindShelf(width, height);
    const TexelRect texels{shelf.used, shelf.top, width, height};
    shelf.used += width;

    auto alpha = coverage.alpha.begin();
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x)
            shelf.page->Set(texels.x + kGlyphBorder + x, texels.y + kGlyphBorder + y, Texel::White(*alpha++));
    return {shelf.page, texels, coverage.left - kGlyphBorder, coverage.top + kGlyphBorder};
}

GlyphAtlas::Shelf& GlyphAtlas::FindShelf(int width, int height) {
    // Rounds up to a whole step: 21 texels need a shelf of 24.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_Shelves)
        if (shelf.height == shelfHeight && shelf.used + width <= kGlyphPageSize)
            return shelf;

    // A new shelf goes below the last one; with none yet, the full page height forces a first
    // page.
    int top = m_Shelves.empty() ? kGlyphPageSize : m_Shelves.back().top + m_Shelves.back().height;
    if (top + shelfHeight > kGlyphPageSize) {
        m_Pages.push_back(std::make_shared<LiveTexture>(kGlyphPageSize, kGlyphPageSize,
                                                        LiveTexture::Channels::WhiteCoverage));
        top = 0;
    }
    return m_Shelves.emplace_back(Shelf{m_Pages.back().get(), top, shelfHeight, 0});
}

} // namespace quorin
