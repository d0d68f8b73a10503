#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/draw/list/DrawList.h"
#include "engine/host/render/SdlHandle.h"
#include "engine/host/render/ShelfSpace.h"

namespace quorin {

/// The graphics card's copies of the textures that draw lists name, made on first use.
///
/// Where the renderer is OpenGL, an atlas page is never made whole: the sprites that pictures draw are
/// copied, each on first use, onto sheets of their own, and a page's triangles are drawn from there
/// (`Place`). A scene draws a small part of its pages, and the driver holds every texel of a texture.
class TextureCache {
public:
    using Clock = std::chrono::steady_clock;
    /// What the time of a picture is read from.
    using ReadTime = std::function<Clock::time_point()>;

    /// Where a triangle of a page's art is drawn from, and how its texture coordinates move there.
    struct ArtPlace {
        SDL_Texture* texture = nullptr;
        double scaleX = 1;
        double scaleY = 1;
        double offsetX = 0;
        double offsetY = 0;
        int sheet = -1;
        /// The sheet's first level, in its texels.
        int width = 0;
        int height = 0;

        Vec2 Move(Vec2 uv) const;
    };

    explicit TextureCache(SDL_Renderer* renderer);

    /// For a page's art held on sheets, null: its triangles are drawn from where `Place` puts them.
    SDL_Texture* Get(const TextureKey& key);
    /// Whether the triangles of the texture are drawn from sheets.
    bool IsOnSheets(const TextureKey& key) const;
    /// The sheet and place of the sprite that a point of a page's art lies in, once `MakeAll` has been
    /// given a picture that draws it; no texture otherwise.
    ArtPlace Place(int page, Vec2 uv);
    /// Whether the triangles of the sheet drawn next may need its smaller levels. Those that do not are
    /// filtered from its first level alone, as the filter across levels would filter them there too, and a
    /// software driver draws them by a cheaper path. Flushes what is queued before a change.
    void UseLevels(const ArtPlace& place, bool mayNeedThem);
    /// Whether a triangle drawn from `place`, with corners at `positions` in pixels and at `uvs` on the
    /// sheet, may have its pixels filtered from a smaller level than the first.
    static bool MayNeedLevels(const ArtPlace& place, const std::array<Vec2, 3>& positions,
                              const std::array<Vec2, 3>& uvs);
    /// The texels of `place` to a pixel along the side of the triangle's pixels that has fewest; none for
    /// a triangle without area.
    static std::optional<double> FewestTexelsPerPixel(const ArtPlace& place,
                                                      const std::array<Vec2, 3>& positions,
                                                      const std::array<Vec2, 3>& uvs);
    /// Makes the textures that a picture draws with. When it draws art not held yet, the textures that no
    /// picture has drawn for a while, such as the art of a scene left behind, are let go first.
    void MakeAll(std::span<const DrawBatch> batches);
    /// The device pixels to a reference pixel of the pictures to come. A sprite with at least 2^N texels
    /// to each of those pixels is held from its Nth level of mipmaps on, a quarter of the memory for each
    /// level left out, and sampled no finer than the filter would take anyway; art held coarser than a
    /// larger scale needs is made again.
    void SetPixelScale(float pixelsPerReferencePixel);
    /// Whether the copy of a live texture holds all that was written to it.
    bool IsUpToDate(const LiveTexture& live) const;
    /// Frees the copies of live textures that are gone.
    void Sweep();
    /// The texels that the driver holds for atlas art, recoloured sprites among them, all levels counted.
    std::int64_t CountHeldTexels() const;
    /// The bytes of those texels: four a texel, but one for a sprite's white silhouette.
    std::int64_t CountHeldBytes() const;
    /// Whether the sheets made from now on may be held compressed, a byte a texel, where the driver can
    /// hold them so (by default); else four bytes a texel, as where it cannot.
    void SetCompressing(bool compresses);
    /// Art is let go of after spans of the time read from `clock`, the steady clock until then: a test
    /// holds it still or steps it, so that what is let go does not hang on how fast a machine draws.
    void SetClock(ReadTime clock);

private:
    struct Page {
        SdlHandle<SDL_Texture> texture;
        /// The page's level of mipmap that the texture's first one is.
        int base = 0;
        Clock::time_point lastUse;
        /// Of a recoloured sprite: its first level's sides, and whether it is held as one byte a texel.
        int width = 0;
        int height = 0;
        bool isOneChannel = false;
    };

    /// A texture of sprites from any pages, of one level of detail.
    struct Sheet {
        SdlHandle<SDL_Texture> texture;
        /// The pages' level of mipmap that the sheet's first one is.
        int base = 0;
        /// In texels of the pages' full size.
        int width = 0;
        int height = 0;
        /// Holds one large sprite alone.
        bool isOwn = false;
        ShelfSpace space;
        Clock::time_point lastUse;
        /// Whether its filter reads the smaller levels.
        bool usesLevels = true;
        /// Held from `base`: one where no picture has sampled its sprites from a smaller level, else down
        /// to the deepest.
        int levels = 1;
        /// Of one level, held smaller than `base` by this many quarters of an octave; its sides, its room
        /// and where its sprites lie are then in its own texels.
        int shrink = 0;
        /// Held in blocks of four by four texels, a byte a texel.
        bool isCompressed = false;
    };

    /// Where a sprite's room on its page (the sprite, its gutter and blank texels up to a step of four) is
    /// held, in texels of the pages' full size.
    struct Held {
        int sheet = 0;
        int x = 0;
        int y = 0;
        Clock::time_point lastUse;
        /// The part of the room held, from the room's corner: all of it, but for a large sprite of which
        /// pictures have shown only a part, such as art that runs off the screen.
        TexelRect part;
    };

    /// The sprites of a page by squares of texels, to find the one that a point lies in.
    struct PageIndex {
        int columns = 0;
        int rows = 0;
        std::vector<std::vector<const Sprite*>> squares;
        /// Whether the rooms of two of its sprites, gutters counted, overlap anywhere.
        bool isOverlapping = false;
    };
    /// The sprite found last, on a page where a point lies in one sprite's room at most: the triangles of
    /// a shape come together, and most lie in the sprite of the one before.
    struct Found {
        const Sprite* sprite = nullptr;
        int page = -1;
        int width = 0;
        int height = 0;
    };

    SDL_Texture* GetPage(int page);
    /// The first level of a page's mipmaps that pictures at the current scale need.
    int BaseOf(int page);
    SDL_Texture* GetRecoloured(const Sprite& sprite, SpriteEffect effect);
    SDL_Texture* GetLive(LiveTexture& live);
    /// A texture for white coverage: one byte a texel where OpenGL can hold it so, else colours.
    SdlHandle<SDL_Texture> MakeCoverage(int width, int height, bool& isOneChannel);
    void UploadCoverage(const LiveTexture& live, SDL_Texture* texture, bool isOneChannel,
                        LiveTexture::Rows rows);

    const Sprite* FindSprite(int page, Vec2 uv);
    ArtPlace PlaceOf(int page, const Sprite* sprite) const;
    /// A sprite to copy onto a sheet, and whether with its smaller levels.
    struct Missing {
        const Sprite* sprite = nullptr;
        bool withLevels = false;
        /// Held smaller than its level by this many quarters of an octave.
        int shrink = 0;
        /// The fewest texels of its level to a pixel along a side of any of its triangles.
        double fewestTexels = 1e9;
        /// The bounds of the texels that its triangles reach, in texels of the pages' full size from its
        /// room's corner; none where the whole room is to be held.
        Vec2 seenLow{1e9f};
        Vec2 seenHigh{-1e9f};
    };
    /// Copies the sprite onto a sheet of its level of detail with room for it, or onto a new one, which
    /// is made large enough for the sprites `after` it of the same kind too: one that holds the smaller
    /// levels where `withLevels`, else one of its first level alone.
    void Hold(const Missing& wanted, int base, Clock::time_point now, std::span<const Missing> after);
    /// The part of a sprite's room to hold on a sheet of its own: what `wanted` shows of it with room for
    /// the filter and a little movement, or the whole room where that part would save little.
    static TexelRect PartToHold(const Missing& wanted, int base);
    /// Whether the texels that `shown` reaches lie in the part of its room that `held` holds.
    static bool HoldsWhatIsShown(const Held& held, const Missing& shown);
    /// In texels of the pages' full size.
    struct SheetSize {
        int width = 0;
        int height = 0;
    };
    /// The size of a new shared sheet for a room of `width` by `height` and those of the sprites `after`
    /// it that go onto sheets of the same `base` and `levels`, as they would lie on a whole sheet.
    SheetSize FitSheet(int base, int levels, int shrink, int width, int height,
                       std::span<const Missing> after);
    /// The sides of a sprite's room on a sheet of `shrink`, in texels of the pages' full size, or of the
    /// sheet where it is shrunk.
    static SheetSize RoomOnSheet(const Sprite& sprite, int base, int shrink);
    /// The same for a part of the room.
    static SheetSize PartOnSheet(const Sprite& sprite, const TexelRect& part, int base, int shrink);
    /// The texels of the sprite's whole room shrunk, its clear margin included, that hold `part` of it: from
    /// the first that the part reaches to the last, and the margin where the part ends with the room.
    static TexelRect ShrunkPart(const Sprite& sprite, const TexelRect& part, int base, int shrink);
    static TexelRect WholeRoom(const Sprite& sprite);
    void HoldSpritesOf(std::span<const DrawBatch> batches, Clock::time_point now);
    /// Lets go of the recoloured sprites that no picture has drawn for `unusedFor`, those of `batches`
    /// counted as drawn now.
    void LetGoOfRecoloured(std::span<const DrawBatch> batches, Clock::time_point now,
                           Clock::duration unusedFor);
    /// Lets go of the sheets that no picture has drawn from for `unusedFor`, and of those more than half of
    /// whose art none has drawn for `longUnusedFor`; adds their sprites drawn since to `missing`.
    void LetGoOfUnused(Clock::time_point now, std::vector<Missing>& missing, Clock::duration unusedFor,
                       Clock::duration longUnusedFor);
    /// Whether the sheet holds every level from its first to the deepest.
    static bool HasAllLevels(const Sheet& sheet);

    SdlHandle<SDL_Texture> Create(int width, int height, SDL_TextureAccess access);
    SdlHandle<SDL_Texture> UploadArt(int width, int height, std::span<const std::uint8_t> rgba);
    /// The white silhouette of `picture` with its levels, one byte a texel as a page of glyphs is held;
    /// null where OpenGL cannot hold it so.
    SdlHandle<SDL_Texture> UploadSilhouette(const Bitmap& picture);
    bool UploadWithMipmaps(SDL_Texture* texture, std::span<const std::uint8_t> rgba, int width, int height,
                           int base = 0);

    /// What the levels are made with; all null where the renderer is not OpenGL.
    struct GlFunctions {
        void (*setParameter)(unsigned, unsigned, int) = nullptr;
        void (*setBias)(unsigned, unsigned, float) = nullptr;
        void (*setUnpacking)(unsigned, int) = nullptr;
        void (*makeStorage)(unsigned, int, unsigned, int, int) = nullptr;
        void (*makeImage)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*) = nullptr;
        void (*uploadPart)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*) = nullptr;

        bool IsComplete() const {
            return setParameter && setBias && setUnpacking && makeStorage && makeImage && uploadPart;
        }
    };
    GlFunctions FindGlFunctions() const;
    /// A texture that OpenGL gives storage for `levels` levels from `base` at once, `width` by `height` at
    /// full size; null when it cannot have them.
    SdlHandle<SDL_Texture> MakeWithLevels(int width, int height, int base, int levels, bool isCompressed);
    /// Binds the texture and gives it storage for `levels` levels from `base`, the first `width` by
    /// `height`, compressed or four bytes a texel; false when it cannot have them.
    bool BeginLevels(SDL_Texture* texture, int width, int height, int levels,
                     bool isCompressed = false) const;
    /// Full-size texels at (`left`, `top`), both divisible by four, and the `levels` levels halved from
    /// them from `base` on, into the bound texture. Into a compressed one, each level goes up in whole
    /// blocks, the rows made whole with clear texels: `left` and `top` must then be whole steps of its
    /// deepest level's blocks, as must the rows above a band.
    void UploadLevels(std::span<const std::uint8_t> rgba, int width, int height, int left, int top, int base,
                      int levels, bool isCompressed = false) const;
    /// Whether a sheet made now is compressed.
    bool MakesCompressed() const { return m_Compresses && m_HasLeftFirstScene; }
    /// The step of the places and sides of rooms on a sheet of the kind: one where it is not compressed.
    static int StepOnSheet(int base, int levels, int shrink, bool isCompressed);
    void EndLevels(SDL_Texture* texture, int levels) const;

    SDL_Renderer* m_Renderer;
    ReadTime m_Clock = Clock::now;
    SDL_BlendMode m_BlendMode;
    GlFunctions m_Gl;
    bool m_HasSheets = false;
    /// Sheets are held compressed, which the driver encodes from the texels uploaded.
    bool m_Compresses = false;
    bool m_CanCompress = false;
    /// The first scene's art goes up as it stands: the window's first picture waits on it, and the driver's
    /// encoding, and its programs for compressed art, would hold that back by tens of milliseconds.
    bool m_HasLeftFirstScene = false;
    float m_PixelScale = 1;
    std::map<int, Page> m_Pages;
    std::map<int, Sheet> m_Sheets;
    int m_NextSheet = 0;
    Clock::time_point m_LastLetGo;
    std::unordered_map<const Sprite*, Held> m_Held;
    std::map<int, PageIndex> m_Index;
    Found m_LastFound;
    /// Where the sprite placed last lies, until a sprite is held or let go.
    const Sprite* m_LastPlaced = nullptr;
    ArtPlace m_LastPlace;
    /// The texels to a reference pixel of nearly all of each page's sprites.
    std::map<int, float> m_Density;
    std::map<std::pair<const Sprite*, SpriteEffect>, Page> m_Recoloured;
    struct LiveCopy {
        SdlHandle<SDL_Texture> texture;
        /// Holds white coverage as one byte a texel.
        bool isOneChannel = false;
    };
    std::map<std::weak_ptr<LiveTexture>, LiveCopy, std::owner_less<>> m_Live;
};

} // namespace quorin
