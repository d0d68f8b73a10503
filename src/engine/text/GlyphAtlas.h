#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/text/Font.h"

namespace quorin {

class LiveTexture;

/// Where a glyph's pixels are kept. An empty rectangle has nothing to draw.
struct AtlasGlyph {
    LiveTexture* page = nullptr;
    TexelRect texels;
    /// The top left corner from the pen, in device pixels, y up.
    int left = 0;
    int top = 0;
};

/// White glyphs at the sizes at which they reach the screen, rasterised on first use.
class GlyphAtlas {
public:
    const AtlasGlyph& Get(const GlyphRequest& request);

    /// Starts afresh once too many glyphs have piled up, and lets the font file's pages that new glyphs
    /// read go. Only between frames: it may forget every glyph.
    void Trim();
    /// Names the glyphs stored since the atlas was made or last started afresh, among those of every atlas:
    /// what was looked up under another name may be gone.
    std::uint64_t GetStore() const { return m_Store; }

private:
    /// A row of a page that is filled from the left.
    struct Shelf {
        LiveTexture* page = nullptr;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    AtlasGlyph Store(const GlyphCoverage& coverage);
    Shelf& FindShelf(int width, int height);

    static std::uint64_t NextStore();

    std::uint64_t m_Store = NextStore();
    std::unordered_map<std::uint64_t, AtlasGlyph> m_Glyphs;
    std::vector<std::shared_ptr<LiveTexture>> m_Pages;
    std::vector<Shelf> m_Shelves;
};

} // namespace quorin
