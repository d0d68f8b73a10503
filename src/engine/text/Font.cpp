#include "engine/text/Font.h"

#include "FontFile.h"
#include "engine/base/App.h"
#include "engine/text/Translator.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace quorin {
namespace {

/// The font file is a collection; this is its Simplified Chinese face.
constexpr int kFaceIndex = 2;

template <auto Release>
struct ReleaseWith {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using FontHandle = std::unique_ptr<T, ReleaseWith<Release>>;

/// Glyphs rasterised before the pages of the file that they read are let go, at the latest: the system maps
/// 64 KiB around each page read, so a popup's worth of new glyphs in one frame would otherwise hold MiB of
/// the file for that frame, a peak of the whole run.
constexpr int kGlyphsBetweenLettingGo = 4;

/// Pictures between two lettings go of the pages that shaping alone has read: a busy scene shapes a label at
/// every frame, and its character map and tables read again at each cost the frame a fifth of its time.
constexpr int kPicturesBetweenLettingGoOfShaped = 60;

/// The font file, mapped once for the shaper and the rasteriser both. Each glyph's outline lies somewhere
/// else in its 19 MB, so each new glyph reads a page or two of its own, and a screen of Chinese would
/// keep megabytes of pages that are read once; `LetGo` returns them to the system, which reads them
/// again, from its own cache, should a glyph need them.
class MappedFile {
public:
    explicit MappedFile(const char* path) {
        const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        struct stat status{};
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
            void* mapped = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                                descriptor, 0);
            if (mapped != MAP_FAILED) {
                m_Data = static_cast<const char*>(mapped);
                m_Size = static_cast<std::size_t>(status.st_size);
            }
        }
        close(descriptor);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (m_Data)
            munmap(const_cast<char*>(m_Data), m_Size);
    }

    const char* Data() const { return m_Data; }
    std::size_t Size() const { return m_Size; }
    /// The pages are the file's, never written: the system drops them and reads them again when touched.
    void LetGo() const {
        if (m_Data)
            madvise(const_cast<char*>(m_Data), m_Size, MADV_DONTNEED);
    }

private:
    const char* m_Data = nullptr;
    std::size_t m_Size = 0;
};

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

GlyphCoverage CopyCoverage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphCoverage coverage{
        glyph.left, glyph.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    coverage.alpha.resize(std::size_t{bitmap.width} * bitmap.rows);
    for (std::ptrdiff_t row = 0; row < coverage.height; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, coverage.width,
                    coverage.alpha.begin() + row * coverage.width);
    return coverage;
}

} // namespace

struct Font::Libraries {
    MappedFile file{QUORIN_FONT_FILE};
    /// Since the pages of the file were last let go.
    int rasterised = 0;
    /// Whether the shaper has read the file since its pages were last let go.
    std::atomic<bool> hasShaped = false;
    /// Pictures since the pages were last let go.
    int pictures = 0;
    FontHandle<hb_font_t, hb_font_destroy> shaper;
    float emsPerUnit = 0;
    FontHandle<FT_LibraryRec_, FT_Done_FreeType> library;
    FontHandle<FT_FaceRec_, FT_Done_Face> face;
    FontHandle<FT_StrokerRec_, FT_Stroker_Done> stroker;

    void OpenShaper() {
        if (!file.Data())
            throw std::runtime_error("Cannot read the font " QUORIN_FONT_FILE);
        // The shaper reads the mapping where it lies; the blob goes with the face, before the mapping.
        const FontHandle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
            file.Data(), static_cast<unsigned>(file.Size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const FontHandle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), kFaceIndex));
        shaper.reset(hb_font_create(tables.get()));
        emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(tables.get()));
    }

    /// Put off until a glyph is drawn: a run without a window only ever measures.
    void OpenRasteriser() {
        FT_Library newLibrary = nullptr;
        FT_Init_FreeType(&newLibrary);
        library.reset(newLibrary);
        FT_Face newFace = nullptr;
        if (FT_New_Memory_Face(newLibrary, reinterpret_cast<const FT_Byte*>(file.Data()),
                               static_cast<FT_Long>(file.Size()), kFaceIndex, &newFace) != 0)
            throw std::runtime_error("Cannot read the font " QUORIN_FONT_FILE);
        face.reset(newFace);
        FT_Stroker newStroker = nullptr;
        FT_Stroker_New(newLibrary, &newStroker);
        stroker.reset(newStroker);
    }
};

Font::Font() : m_Libraries(std::make_unique<Libraries>()) {
    m_Libraries->OpenShaper();
}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view utf8) const {
    m_Libraries->hasShaped.store(true, std::memory_order_relaxed);
    const FontHandle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(utf8.size());
    hb_buffer_add_utf8(buffer.get(), utf8.data(), length, 0, length);
    // Left unset, the language would come from the process's locale. It picks the Japanese or Korean forms
    // of the characters that those languages share with Chinese.
    const Translator* translator = App::Find<Translator>();
    const std::string_view tag = translator ? translator->LanguageTag() : std::string_view("zh-Hans");
    hb_buffer_set_language(buffer.get(), hb_language_from_string(tag.data(), static_cast<int>(tag.size())));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // The font draws the punctuation that Chinese shares with the West, such as curly quotes, a full
    // em wide; a language written in Latin or Cyrillic letters wants them as narrow as its letters.
    const bool isCjk = tag.starts_with("zh") || tag.starts_with("ja") || tag.starts_with("ko");
    hb_feature_t proportional{HB_TAG('p', 'w', 'i', 'd'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_Libraries->shaper.get(), buffer.get(), isCjk ? nullptr : &proportional, isCjk ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto toEms = [this](hb_position_t units) {
        return static_cast<float>(units) * m_Libraries->emsPerUnit;
    };
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, toEms(places[i].x_advance),
                     toEms(places[i].x_offset), toEms(places[i].y_offset)};
    return glyphs;
}

bool Font::HasGlyph(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Libraries->shaper.get(), character, &glyph) != 0;
}

float Font::Advance(char32_t character) const {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(m_Libraries->shaper.get(), character, &glyph);
    return static_cast<float>(hb_font_get_glyph_h_advance(m_Libraries->shaper.get(), glyph)) *
           m_Libraries->emsPerUnit;
}

void Font::LetGoOfReadPages() {
    if (m_Libraries->rasterised == 0 && !m_Libraries->hasShaped.load(std::memory_order_relaxed))
        return;
    m_Libraries->file.LetGo();
    m_Libraries->rasterised = 0;
    m_Libraries->hasShaped.store(false, std::memory_order_relaxed);
    m_Libraries->pictures = 0;
}

void Font::LetGoOfPagesBetweenPictures() {
    ++m_Libraries->pictures;
    if (m_Libraries->rasterised > 0 || m_Libraries->pictures >= kPicturesBetweenLettingGoOfShaped)
        LetGoOfReadPages();
}

GlyphCoverage Font::Rasterise(const GlyphRequest& request) {
    if (!m_Libraries->face) {
        m_Libraries->OpenRasteriser();
        // The face's tables, read as it opens, are more than a megabyte of the file.
        m_Libraries->file.LetGo();
    }
    if (m_Libraries->rasterised >= kGlyphsBetweenLettingGo)
        LetGoOfReadPages();
    ++m_Libraries->rasterised;
    FT_Face face = m_Libraries->face.get();
    constexpr FT_UInt kOnePixelPerPoint = 72;
    FT_Set_Char_Size(face, 0, ToFixed(request.size), kOnePixelPerPoint, kOnePixelPerPoint);
    if (FT_Load_Glyph(face, request.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    // Emboldening grows a glyph up and to the right only, so half of it is taken back.
    FT_Outline& contour = face->glyph->outline;
    FT_Outline_Embolden(&contour, ToFixed(request.weight));
    FT_Outline_Translate(&contour, ToFixed(request.phase - request.weight / 2), ToFixed(-request.weight / 2));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (request.outline > 0) {
        FT_Stroker stroker = m_Libraries->stroker.get();
        FT_Stroker_Set(stroker, ToFixed(request.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const FontHandle<FT_GlyphRec_, FT_Done_Glyph> owner(glyph);
    return drawn ? CopyCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphCoverage{};
}

} // namespace quorin
